#pragma once
// The shop, its currency popup and the skin picker in the main scene, from the level's "shop" and "skins":
// the shop manager with its offers, the shop menu with its tabs, counters, offer cards, exchange cards and
// permanent power-up cards, the HUD entries of the one-time offer and of the timed packs, the take buttons of
// the pack popup, the currency popup's sections, the spider's skins and the skin picker with its HUD button.
//
// Paths, for clicks and for the snapshot:
//   ShopCanvas/IAPMenu/{CloseButton,Tabs/MainButton,Tabs/FragmentButton,Stock/<Meat|Crystal|Claws|Gems>}
//   ShopCanvas/IAPMenu/Main/Offers/<offer kind>/{Title,Timer,Button,Rewards/<currency>}
//   ShopCanvas/IAPMenu/Main/PowerUps/<xp|damage|ressources>/{Title,Level,Icon,Button/Price}
//   ShopCanvas/IAPMenu/<Main|Fragment>/Exchanges/<n>/{Paid,Received,Icon,Button}
//   ExchangeCanvas/PopUpIAP/Sections/<section>/<n>/Button, PackCanvas/PopUpIAP_Pack/<panel>/Offer/Button
//   HUD/Offers/<offer kind>/{Button,Timer}, HUD/SkinsButton
//   SpiderCanvas/SpiderScreen/{CloseButton,MainIcon,Profiles/<k>/{Button,Icon,Tick,Lock}}
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "menus/ads/powerup_card.h"
#include "core/shop/iap_type.h"

namespace gameplay {
class UIManager;
}

namespace level {
struct BuiltLevel;
struct LevelData;
}  // namespace level

namespace game {

class ShopInterface {
public:
    static constexpr std::string_view kShopMenuPath = "ShopCanvas/IAPMenu";
    static constexpr std::string_view kShopClosePath = "ShopCanvas/IAPMenu/CloseButton";
    static constexpr std::string_view kOffersPath = "ShopCanvas/IAPMenu/Main/Offers";
    static constexpr std::string_view kPowerUpsPath = "ShopCanvas/IAPMenu/Main/PowerUps";
    static constexpr std::string_view kShopButtonPath = "HUD/ShopButton";
    static constexpr std::string_view kSkinsButtonPath = "HUD/SkinsButton";
    static constexpr std::string_view kSpiderScreenPath = "SpiderCanvas/SpiderScreen";
    static constexpr std::string_view kProfilesPath = "SpiderCanvas/SpiderScreen/Profiles";
    static constexpr std::string_view kSpiderClosePath = "SpiderCanvas/SpiderScreen/CloseButton";

    static std::string OfferButtonPath(gameplay::IAP_Type type);
    static std::string PowerUpCardPath(gameplay::PowerupCard::PowerUpType type);
    static std::string ProfileButtonPath(int index);

    static void Build(const level::LevelData& data, const level::BuiltLevel& built, engine::SceneObject& managers,
                      engine::SceneObject& hud, gameplay::UIManager& ui);
};

}  // namespace game
