#pragma once
// The quests' part of the main scene: the quest manager, the base's quest zone whose button opens the quest
// menu, the quest window with its objective rows, rewards and complete button, the quest chat, and on the HUD
// the side panel that hosts the mini quest panel.
//
// Paths, for clicks and for the snapshot:
//   HUD/QuestZonePanel/Button                       the zone's button (shown while the spider is in the zone)
//   QuestCanvas/QuestMenu/{Title,Description,Progress,ProgressBar,Completed,CompleteButton,CloseButton}
//   QuestCanvas/QuestMenu/Objectives/ObjectiveRow/{Description,Icon,Completed,Progress,ProgressText}
//   QuestCanvas/QuestMenu/Rewards/RewardItem/{Icon,Amount}
//   QuestCanvas/QuestChat/{Description,NextButton}
//   HUD/QuestSide/{Toggle/Arrow, Panel/MiniQuest/{Toggle/{ArrowOpen,ArrowClose}, Panel/Objectives/ObjectiveRow}}
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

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

class QuestInterface {
public:
    static constexpr std::string_view kTypeName = "QuestInterface";
    static constexpr std::string_view kObjectiveRowTemplate = "QuestObjectiveRow";
    static constexpr std::string_view kRewardItemTemplate = "QuestRewardItem";

    static constexpr std::string_view kZoneName = "QuestZone";
    static constexpr std::string_view kZonePanelPath = "HUD/QuestZonePanel";
    static constexpr std::string_view kZoneButtonPath = "HUD/QuestZonePanel/Button";
    static constexpr std::string_view kMenuPath = "QuestCanvas/QuestMenu";
    static constexpr std::string_view kCompletePath = "QuestCanvas/QuestMenu/CompleteButton";
    static constexpr std::string_view kClosePath = "QuestCanvas/QuestMenu/CloseButton";
    static constexpr std::string_view kObjectivesPath = "QuestCanvas/QuestMenu/Objectives";
    static constexpr std::string_view kRewardsPath = "QuestCanvas/QuestMenu/Rewards";
    static constexpr std::string_view kMiniPanelPath = "HUD/QuestSide/Panel/MiniQuest/Panel";
    static constexpr std::string_view kMiniTogglePath = "HUD/QuestSide/Panel/MiniQuest/Toggle";
    static constexpr std::string_view kSideTogglePath = "HUD/QuestSide/Toggle";

    // The quest zone beside the home base, from the base's position.
    static constexpr engine::Vector3 kZoneOffset = {8.0f, 1.5f, 0.0f};
    static constexpr engine::Vector3 kZoneSize = {4.0f, 3.0f, 4.0f};

    // The objective row and the reward item.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // Builds it all under `managers`, `hud` and a new canvas, and wires it to the scene's interface manager.
    static void Build(const level::BuiltLevel& built, engine::SceneObject& managers, engine::SceneObject& hud,
                      gameplay::UIManager& ui);
};

}  // namespace game
