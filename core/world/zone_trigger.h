#pragma once
// The trigger volume of the base or of a building. Entering any zone saves the game and shows the zone's
// button panel, whose buttons open the building's menu while the spider stands in the zone. The home base
// (MainZone) also receives the spider's cocoons and carried stock and the mini-bots' cargo, and heals the
// spider while it stays.
//
// Spider away (panel hidden, alert shown) -> spider in (panel shown, menus open, the base heals) -> away.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "core/buildings/exchanger_resource.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace gameplay {

class BaseBodys;
class FarmManager;
class PlayerStates;

class ZoneTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ZoneTrigger";
    // Integer preference key written on the first visit of the base.
    static constexpr std::string_view kFirstVisitKey = "ButtonUpgradeTuto";
    // Delay of a mini-bot's stock delivery after it enters the base, and the name of that delayed call.
    static constexpr float kBotStockDelay = 0.3f;
    static constexpr std::string_view kBotStockCall = "GainAllStock";

    enum class ZoneTriggerType : int32_t {
        MainZone = 0,
        Farm = 1,
        BlackMarket = 2,
        BotMarket = 3,
        Exchanger = 4,
        Quest = 5,
        Upgrade = 6,
        Portal = 7,
    };

    ZoneTriggerType zoneType = ZoneTriggerType::MainZone;
    engine::Ref<FarmManager> farmManager;
    std::vector<ExchangerResource> exchangerToActivate;
    int32_t repairSite = 0;  // the portal's repair site
    engine::Ref<engine::Image> ResourceToExchangeIcon;
    engine::Ref<engine::Image> ResourceToReceiveIcon;
    float healRate = 0.5f;    // seconds between two healing ticks
    float amountHeal = 0.5f;  // health per tick
    engine::Ref<engine::SceneObject> CanvaGroup;  // the button panel, with a canvas group
    engine::Ref<engine::Button> ButonClick;       // opens the zone's menu
    engine::Ref<engine::Button> ButonClickTwo;    // opens the player upgrade menu; optional
    engine::Ref<engine::SceneObject> Alert;       // shown while the spider is away; optional
    engine::Ref<PlayerStates> playerst;           // taken at start
    // The drop points that receive cocoons; left unset, the BaseBodys on this object or above it, else the
    // first in the scene.
    engine::Ref<BaseBodys> baseBodys;
    float timer = 0;  // seconds since the last healing tick
    bool isPlayerIn = false;

    // Opens the menu of `zone` while the spider is in the zone.
    void OpenMenu(ZoneTriggerType zone);
    // Shows or hides the button panel; the alert shows exactly while the panel is hidden.
    void ShowUi(bool show);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void PlayerEnters();
    void MiniBotEnters(engine::SceneObject& bot);
    void DeliverToBase();
    BaseBodys* Base();
};

template <>
struct EnumNames<ZoneTrigger::ZoneTriggerType> {
    static constexpr std::array<std::string_view, 8> names = {"MainZone", "Farm",  "BlackMarket", "BotMarket",
                                                              "Exchanger", "Quest", "Upgrade", "Portal"};
};

}  // namespace gameplay
