#pragma once
// The interface of the main scene that the interface manager drives: the HUD buttons (upgrade menu, shop,
// cancel-rolling, gift chest), the upgrade menu with one row per upgrade of the spider, the popups (reward,
// exchange, ad offer, pack offer) and the base's upgrade zone whose button opens the upgrade menu.
//
// Paths, for clicks and for the snapshot:
//   HUD/UpgradeButton, HUD/ShopButton, HUD/CancelRolling, HUD/GiftChest/Button, HUD/UpgradeZonePanel/Button
//   Canvas/UpgradeMenu/CloseButton, Canvas/UpgradeMenu/Rows/<Row>/{Title,Level,Desc,Cost,Button}
//     with <Row> one of CatchingSpeed, CargoCapacity, CatchingTentacles, GroupAttack, MoveSpeed,
//     CatchingRadius, MaxHealth; the button's children Price (price mode) and Video (video offer)
//   RewardCanvas/PopUpReward/Card/{Icon,Amount,CollectButton}, ExchangeCanvas/PopUpIAP/{Section,CloseButton},
//   AdsCanvas/PopUpAds/{WatchButton,CloseButton}, PackCanvas/PopUpIAP_Pack/{PremiumOffer,StartingPack,LimitedPack}
#include <array>
#include <string_view>

#include "core/design/player_upgrade_type.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {
class UIManager;
}

namespace level {
struct BuiltLevel;
}

namespace game {

class MenuInterface {
public:
    static constexpr std::string_view kTypeName = "MenuInterface";
    static constexpr std::string_view kUpgradeMenuPath = "Canvas/UpgradeMenu";
    static constexpr std::string_view kUpgradeRowsPath = "Canvas/UpgradeMenu/Rows";
    static constexpr std::string_view kUpgradeClosePath = "Canvas/UpgradeMenu/CloseButton";
    static constexpr std::string_view kUpgradeZonePanelPath = "HUD/UpgradeZonePanel";
    static constexpr std::string_view kUpgradeZoneButtonPath = "HUD/UpgradeZonePanel/Button";
    static constexpr std::string_view kUpgradeZoneName = "UpgradeZone";
    static constexpr std::string_view kRewardCollectPath = "RewardCanvas/PopUpReward/Card/CollectButton";
    // The upgrade zone beside the home base, from the base's position.
    static constexpr engine::Vector3 kUpgradeZoneOffset = {-8.0f, 1.5f, 0.0f};
    static constexpr engine::Vector3 kUpgradeZoneSize = {4.0f, 3.0f, 4.0f};

    // The rows' object names, in the order of the upgrade types.
    static constexpr std::array<std::string_view, 7> kRowNames = {
        "CatchingSpeed", "CargoCapacity", "CatchingTentacles", "GroupAttack", "MoveSpeed", "CatchingRadius",
        "MaxHealth"};

    // Builds it all under `hud` and new canvases, and wires it to the scene's interface manager.
    static void Build(const level::BuiltLevel& built, engine::SceneObject& hud, gameplay::UIManager& ui);

    // The special-currency cost slots of an upgrade row priced in several currencies (the spider's and the
    // mini-bots' rows).
    static constexpr int kRowSpecialSlots = 2;
};

}  // namespace game
