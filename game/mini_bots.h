#pragma once
// The mini-bots of the main scene: their two templates, the bot manager with the base's eggs, the mini-bot
// building's zone and its menu.
//
//   Managers/MiniBotManager                      creates the bots at start and after upgrades
//   Level/MainBase/Eggs/Egg<i>/{Full,Hatched}    the eggs; a bot hatches at the egg's position
//   Level/Buildings/<BotMarket building>         ZoneTrigger (BotMarket)
//   HUD/MiniBotZonePanel/Button                  shown while the spider stands in that zone; opens the menu
//   MiniBotCanvas/MiniBotMenu/{CloseButton,Meat,Gems,Teeth}
//   MiniBotCanvas/MiniBotMenu/<Kind>/<Row>/{Title,Level,Desc,Cost,Button}   <Kind> Catcher or Deliver
//
// A bot: tagged "MiniBot" on the MiniBot layer, a trigger ball the zones see, a kinematic body for its
// cocoons' springs, a navigation agent, the controller, cargo, silk, its delivery effect, a cargo gauge and,
// for catchers, the catch sphere (child CatchRange).
#include <array>
#include <string_view>

#include "engine/core/scene_object.h"
#include "menus/bots/mr_upgrade_type.h"

namespace engine {
class TemplateRegistry;
}

namespace gameplay {
class UIManager;
}

namespace level {
struct BuiltLevel;
}

namespace game {

class MiniBots {
public:
    static constexpr std::string_view kTypeName = "MiniBots";
    static constexpr std::string_view kCatcherTemplate = "MiniBotCatcher";
    static constexpr std::string_view kDeliverTemplate = "MiniBotDeliver";
    // The mini-bot building of the default level, under Level/Buildings.
    static constexpr std::string_view kBuildingName = "MiniBots";
    static constexpr std::string_view kMenuPath = "MiniBotCanvas/MiniBotMenu";
    static constexpr std::string_view kMenuClosePath = "MiniBotCanvas/MiniBotMenu/CloseButton";
    static constexpr std::string_view kZonePanelPath = "HUD/MiniBotZonePanel";
    static constexpr std::string_view kZoneButtonPath = "HUD/MiniBotZonePanel/Button";
    static constexpr float kBotSpeed = 6.0f;
    static constexpr float kCatchRadius = 7.0f;  // beyond the distance a bot keeps from its goal
    static constexpr int kCatchTargets = 1;

    // The rows of each block.
    static constexpr std::array<gameplay::MRUpgradeType, 5> kCatcherRows = {
        gameplay::MRUpgradeType::Count, gameplay::MRUpgradeType::MaxCargo, gameplay::MRUpgradeType::CatchingSpeed,
        gameplay::MRUpgradeType::firerate, gameplay::MRUpgradeType::push};
    static constexpr std::array<gameplay::MRUpgradeType, 2> kDeliverRows = {gameplay::MRUpgradeType::Count,
                                                                            gameplay::MRUpgradeType::MaxCargo};

    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // The manager under `managers`, the eggs, the building's zone and the menu.
    static void Equip(const level::BuiltLevel& built, engine::SceneObject& managers, engine::SceneObject& hud,
                      gameplay::UIManager& ui);
};

}  // namespace game
