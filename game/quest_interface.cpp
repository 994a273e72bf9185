/*
 * Builds the quest interface out of scene objects and wires it up, while the quest logic itself
 * stays in the components it attaches. The quest manager and the panel manager are created first,
 * because the window and the side panel then write their widgets into the panel manager's fields.
 * Rows and rewards are not built with the window: the panel manager receives only template names,
 * and RegisterTemplates binds those names to the two factory functions here. Clicks go back
 * through listeners to the panel manager or the interface manager, so both must still exist
 * whenever a button can be pressed.
 */
#include "game/quest_interface.h"

#include <string>

#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/level_builder.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "game/zone_building.h"
#include "menus/interface/ui_manager.h"
#include "menus/quests/mini_quest_ui.h"
#include "core/quests/quest_manager.h"
#include "menus/quests/quest_objectives_items.h"
#include "menus/quests/quest_panel_manager.h"
#include "menus/quests/quest_reward_item.h"
#include "menus/quests/ressources_button.h"

namespace game {
namespace {

using engine::SceneObject;

// Sizes of the side panel: closed, and open with one entry.
constexpr engine::Vector2 kSideClosed = {60.0f, 60.0f};
constexpr engine::Vector2 kSideOpen = {320.0f, 240.0f};
constexpr float kSideDuration = 0.3f;

// Template factory: returns a parentless row whose component already points at its own child
// widgets. The completed mark starts hidden, so a fresh row reads as an open objective.
SceneObject* ObjectiveRow() {
    SceneObject* root = Panel("ObjectiveRow", nullptr);
    auto* row = root->AddComponent<gameplay::QuestObjectivesItems>();
    row->description = CreateWidget<engine::Text>("Description", root);
    row->objectiveIcon = CreateWidget<engine::Image>("Icon", root);
    SceneObject* completed = Panel("Completed", root);
    completed->SetActive(false);
    row->completedSprite = completed;
    row->progressSlider = CreateWidget<engine::Slider>("Progress", root);
    row->progressText = CreateWidget<engine::Text>("ProgressText", root);
    return root;
}

SceneObject* RewardItem() {
    SceneObject* root = Panel("RewardItem", nullptr);
    auto* item = root->AddComponent<gameplay::QuestRewardItem>();
    item->reawrdIcon = CreateWidget<engine::Image>("Icon", root);
    item->rewardAmount = CreateWidget<engine::Text>("Amount", root);
    return root;
}

// Window and chat are siblings under one canvas, so either can be shown while the other stays
// hidden. Canvas, window and chat all start inactive; activating just the window would not show it
// while its canvas is off.
void BuildWindow(gameplay::QuestPanelManager& panels, gameplay::UIManager& ui) {
    SceneObject* canvas = Panel("QuestCanvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->SetActive(false);
    // The quest menu is the quest window.
    SceneObject* window = Panel("QuestMenu", canvas);
    window->SetActive(false);
    // Both managers hold the same object, so a change of its active state through one is seen by
    // the other.
    ui.QuestMenu = window;
    panels.questWindows = window;
    panels.questTitleText = CreateWidget<engine::Text>("Title", window);
    panels.questDescription = CreateWidget<engine::Text>("Description", window);
    panels.questProgressText = CreateWidget<engine::Text>("Progress", window);
    panels.questProgressSlider = CreateWidget<engine::Slider>("ProgressBar", window);
    SceneObject* completed = Panel("Completed", window);
    completed->SetActive(false);
    panels.completedIcon = completed;
    engine::Button* complete = AddButton("CompleteButton", window);
    // The capture refers to the panel manager itself, not to this function's parameter, so the
    // listener stays valid after BuildWindow returns.
    complete->OnClick().AddListener([&panels] { panels.OnCompleteQuest(); });
    complete->Owner()->SetActive(false);
    panels.completeQuestButton = complete;
    // Closing goes through the interface manager rather than switching the window off directly, so
    // its own handling of the quest menu is not bypassed.
    AddButton("CloseButton", window)->OnClick().AddListener([&ui] { ui.ActivateQuestMenu(false); });
    panels.MainPanelObjectvesContainer = Panel("Objectives", window);
    // Must equal the name used in RegisterTemplates; taking both from the same constant keeps them
    // in step.
    panels.MainPanelObjectiveItemPrefab = std::string(QuestInterface::kObjectiveRowTemplate);
    panels.RewardContainer = Panel("Rewards", window);
    panels.RewardItemPrefab = std::string(QuestInterface::kRewardItemTemplate);
    panels.levelUpIcon = "Icons/LevelUp";
    panels.unlockAreaIcon = "Icons/UnlockArea";
    panels.XpIcon = "Icons/Xp";

    SceneObject* chat = Panel("QuestChat", canvas);
    chat->SetActive(false);
    panels.QuestChat = chat;
    panels.questChatDescription = CreateWidget<engine::Text>("Description", chat);
    AddButton("NextButton", chat)->OnClick().AddListener([&panels] { panels.QuestChatNext(); });
}

// Nests two independent toggles: the outer one belongs to the component that resizes the side
// panel, the inner one to the mini quest component. That component sits under the managers, apart
// from the HUD objects it controls, and is returned so that Build can hand it to the quest
// manager.
gameplay::MiniQuestUi* BuildSidePanel(SceneObject& hud, gameplay::QuestPanelManager& panels, SceneObject& managers) {
    SceneObject* side = Panel("QuestSide", &hud);
    engine::Button* toggle = AddButton("Toggle", side);
    auto* resize = toggle->Owner()->AddComponent<gameplay::RessourcesButton>();
    resize->ButtonQuest = toggle;
    resize->Arrow = Panel("Arrow", toggle->Owner());
    SceneObject* panel = Panel("Panel", side);
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    panelRect->SetSizeDelta(kSideClosed);
    resize->Panel = panelRect;
    // The only target size: from 60 by 60 to 320 by 240 the panel gains 260 in width and 180 in
    // height. A second entry in the panel would need a larger size here.
    resize->targetSizePanel = {kSideOpen};
    resize->duration = kSideDuration;
    resize->defaultStateOpen = true;

    // The mini quest panel is the side panel's entry.
    SceneObject* entry = Panel("MiniQuest", panel);
    auto* mini = CreateWith<gameplay::MiniQuestUi>("MiniQuestUi", &managers);
    engine::Button* miniToggle = AddButton("Toggle", entry);
    mini->questButton = miniToggle;
    mini->arrowopen = Panel("ArrowOpen", miniToggle->Owner());
    mini->arrowClose = Panel("ArrowClose", miniToggle->Owner());
    SceneObject* miniPanel = Panel("Panel", entry);
    mini->miniQuestPanel = miniPanel;
    panels.UIObjectvesContainer = Panel("Objectives", miniPanel);
    // The same row template as in the window, so a change to ObjectiveRow alters both lists.
    panels.UIObjectiveItemPrefab = std::string(QuestInterface::kObjectiveRowTemplate);
    return mini;
}

}  // namespace

void QuestInterface::RegisterTemplates(engine::TemplateRegistry& templates) {
    // The registered name, QuestObjectiveRow, differs from the name of the object the factory
    // makes, ObjectiveRow; scene paths use the latter.
    templates.Register(std::string(kObjectiveRowTemplate), {"ObjectiveRow"}, ObjectiveRow);
    templates.Register(std::string(kRewardItemTemplate), {"RewardItem"}, RewardItem);
}

void QuestInterface::Build(const level::BuiltLevel& built, SceneObject& managers, SceneObject& hud,
                           gameplay::UIManager& ui) {
    auto* quests = CreateWith<gameplay::QuestManager>("QuestManager", &managers);
    auto* panels = CreateWith<gameplay::QuestPanelManager>("QuestPanelManager", &managers);
    quests->panels = panels;
    // Needs the panel manager but not the quest manager's link to the mini panel, which exists
    // only once the side panel is built.
    BuildWindow(*panels, ui);
    quests->miniPanel = BuildSidePanel(hud, *panels, managers);
    BuildBaseZone(built, hud, kZoneName, "QuestZonePanel", gameplay::ZoneTrigger::ZoneTriggerType::Quest, kZoneOffset,
                  kZoneSize);
}

}  // namespace game
