#pragma once
// The quest window (title, description, overall progress, one row per objective in each of its two objective
// lists, the rewards, and the complete button once the quest is complete) and the quest chat panel. The window
// shows one quest at a time: Intialize rebuilds every row and reward item from scratch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/singleton.h"
#include "menus/quests/quest_objectives_items.h"
#include "core/quests/quest_ref.h"
#include "menus/quests/quest_reward_item.h"

namespace gameplay {

class QuestPanelManager : public studio::HalvexSingleton::Singleton<QuestPanelManager> {
public:
    static constexpr std::string_view kTypeName = "QuestPanelManager";

    engine::Ref<engine::SceneObject> questWindows;
    engine::Ref<engine::Text> questTitleText;
    engine::Ref<engine::Text> questDescription;
    engine::Ref<engine::Text> questProgressText;
    engine::Ref<engine::Slider> questProgressSlider;
    engine::Ref<engine::SceneObject> completedIcon;
    engine::Ref<engine::Button> completeQuestButton;

    // Containers, row templates (template names) and live rows of the two objective lists and of the rewards.
    engine::Ref<engine::SceneObject> MainPanelObjectvesContainer;
    std::string MainPanelObjectiveItemPrefab;
    std::vector<engine::Ref<QuestObjectivesItems>> MainPanelQuestObjectives;
    engine::Ref<engine::SceneObject> UIObjectvesContainer;
    std::string UIObjectiveItemPrefab;
    std::vector<engine::Ref<QuestObjectivesItems>> UIQuestObjectives;
    engine::Ref<engine::SceneObject> RewardContainer;
    std::string RewardItemPrefab;
    std::vector<engine::Ref<QuestRewardItem>> QuestRewards;

    // Sprites of the objectives and rewards that have no icon of their own.
    std::string levelUpIcon;
    std::string unlockAreaIcon;
    std::string XpIcon;

    engine::Ref<engine::SceneObject> QuestChat;
    engine::Ref<engine::Text> questChatDescription;

    // The quest on display.
    QuestRef currentQuest;

    void Intialize(const QuestRef& quest);
    // A quest for an area that is already open completes the moment it is shown.
    void CheckQuestStatus(const QuestRef& quest);
    void RemoveQuest();
    void SetupQuestUI();
    void SetupQuestReward(const QuestReward& rewards);
    void InstantiateMainPanelObjectives(const ObjectiveRef& questObj);
    void InstantiateUIObjectives(const ObjectiveRef& questObj);
    // Refreshes both rows of the objective and the header.
    void UpdateQuestUi(const ObjectiveRef& questObj);
    std::string GetIcon(const QuestObjective::QuestObj& questObj) const;
    std::string GetRewardIcon(const QuestReward::QuestRWD& reward) const;
    // The mini panel takes the opposite state.
    void OpenQuestPanel(bool open);
    void OpenChatPanel(bool open);
    // The chat's next button: the quest introduction.
    void QuestChatNext();
    // The complete button: the claim.
    void OnCompleteQuest();

private:
    QuestObjectivesItems* AddRow(const std::string& prefab, engine::SceneObject* container,
                                 std::vector<engine::Ref<QuestObjectivesItems>>& rows, const ObjectiveRef& questObj);
};

}  // namespace gameplay
