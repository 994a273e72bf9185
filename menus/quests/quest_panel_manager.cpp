/*
 * Fills the quest window for one quest and keeps it in step with progress. Intialize is the entry:
 * it reports an area that is already unlocked, empties the window, stores the quest reference,
 * then fills the header and builds reward items and objective rows from templates. Later progress
 * goes through UpdateQuestUi, which finds rows by their objective and refills the header from
 * currentQuest. Rows, labels and containers are held as references that may be empty, so they are
 * tested before use. Icons are looked up by kind of objective or reward, and an empty string
 * stands for no icon.
 */
#include "menus/quests/quest_panel_manager.h"

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/world/areas_manager.h"
#include "engine/core/engine.h"
#include "engine/core/template_registry.h"
#include "engine/log/log.h"
#include "menus/interface/ui_manager.h"
#include "menus/quests/mini_quest_ui.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

namespace {

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The template's root component of type T, built under `container`; null (logged) when it cannot be.
template <typename T>
T* Instantiate(const std::string& prefab, engine::SceneObject* container) {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (!container || !templates.Has(prefab)) {
        engine::Log::Error("QuestPanelManager: no template \"" + prefab + "\" or no container to build a " +
                           std::string(T::kTypeName) + " in.");
        return nullptr;
    }
    engine::SceneObject* object = templates.Instantiate(prefab, &container->GetTransform());
    return object ? object->GetComponent<T>() : nullptr;
}

std::string CurrencyIcon(ResourceType type) {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // A type whose name is empty is not passed to GetIcon; it yields an empty icon, as a missing
    // manager does.
    return resources && !EnumName(type).empty() ? resources->GetIcon(type) : std::string{};
}

template <typename Rows>
void DestroyAll(Rows& rows) {
    // Rows that are already gone give null and are skipped. The list is cleared afterwards so that
    // it keeps no reference to a destroyed row.
    for (auto& row : rows)
        if (auto* item = row.Get()) engine::SceneObject::Destroy(item->Owner());
    rows.clear();
}

}  // namespace

void QuestPanelManager::Intialize(const QuestRef& quest) {
    // Runs first, so that any progress it reports is made before the header and rows below are
    // read from the quest.
    CheckQuestStatus(quest);
    RemoveQuest();
    // Must be set before SetupQuestUI, which reads currentQuest and takes no argument. With an
    // empty reference the window simply stays cleared, since SetupQuestUI and the test below both
    // return early.
    currentQuest = quest;
    SetupQuestUI();
    const Quest* shown = quest.Get();
    if (!shown) return;
    SetupQuestReward(shown->QuestRewrad);
    for (std::size_t i = 0; i < shown->QuestObjectives.Objectives.size(); ++i) {
        // An objective is identified by its quest and its position in the list. Both lists get a
        // row for the same reference, which is how UpdateQuestUi later finds the two of them.
        const ObjectiveRef objective{quest, i};
        InstantiateMainPanelObjectives(objective);
        InstantiateUIObjectives(objective);
    }
}

void QuestPanelManager::CheckQuestStatus(const QuestRef& quest) {
    const Quest* shown = quest.Get();
    // A quest without objectives has no area to look at.
    if (!shown || shown->QuestType != QuestsTypes::UnlockArea || shown->QuestObjectives.Objectives.empty()) return;
    // Only the first objective decides which area is looked at; further objectives of the quest
    // are not examined here.
    const AreasManager::AreaType area = shown->QuestObjectives.Objectives.front().RequiredAreaToUnlock.AreaType;
    AreasManager* areas = AreasManager::InstanceOrNull();
    // An area without a name, or one still locked, reports nothing.
    if (!areas || EnumName(area).empty() || areas->IsAreaLocked(area)) return;
    QuestManager::Instance()->UpdateQuest(QuestsTypes::UnlockArea, 1, {.areaType = area});
}

// Empties the window but leaves currentQuest alone; Intialize replaces it right after this call.
void QuestPanelManager::RemoveQuest() {
    SetText(questDescription.Get(), "");
    SetText(questTitleText.Get(), "");
    SetText(questProgressText.Get(), "");
    if (engine::Slider* bar = questProgressSlider.Get()) {
        bar->SetValue(0);
        bar->SetMaxValue(0);
    }
    DestroyAll(MainPanelQuestObjectives);
    DestroyAll(UIQuestObjectives);
    DestroyAll(QuestRewards);
}

// Can be called at any time to bring the header up to date: it rewrites the texts, slider and
// completion state from currentQuest and adds no rows. Without a quest it returns and changes
// nothing.
void QuestPanelManager::SetupQuestUI() {
    Quest* quest = currentQuest.Get();
    if (!quest) return;
    SetText(questDescription.Get(), quest->Description);
    SetText(questChatDescription.Get(), quest->Description);
    SetText(questTitleText.Get(), quest->QuestTitle);
    SetText(questProgressText.Get(),
            std::to_string(quest->CurrentProgress()) + "/" + std::to_string(quest->RequiredProgress()));
    if (engine::Slider* bar = questProgressSlider.Get()) {
        // The maximum goes first. RemoveQuest leaves it at 0, so on a slider that clamps to its
        // maximum, a value of 3 set before it would be cut to 0.
        bar->SetMaxValue(static_cast<float>(quest->RequiredProgress()));
        bar->SetValue(static_cast<float>(quest->CurrentProgress()));
    }
    // One result drives both the icon and the button, so the two can't disagree. The button's
    // whole object is hidden until the quest is complete.
    const bool complete = quest->IsQuestCompleted();
    SetActive(completedIcon.Get(), complete);
    if (engine::Button* button = completeQuestButton.Get()) SetActive(button->Owner(), complete);
}

void QuestPanelManager::SetupQuestReward(const QuestReward& rewards) {
    for (const QuestReward::QuestRWD& reward : rewards.Rwrds) {
        QuestRewardItem* item = Instantiate<QuestRewardItem>(RewardItemPrefab, RewardContainer.Get());
        // A reward whose item can't be built is left out and the loop goes on with the next, so
        // QuestRewards receives no null entry.
        if (!item) continue;
        item->SetupReward(GetRewardIcon(reward), UIManager::ConvertValue(reward.RewardAmount, "F2", "F0"));
        QuestRewards.push_back(item);
    }
}

// Builds one row in the container, hands it the objective and its icon, and records it in `rows`,
// the list through which UpdateQuestUi and RemoveQuest reach it later. Returns null when no row
// could be built.
QuestObjectivesItems* QuestPanelManager::AddRow(const std::string& prefab, engine::SceneObject* container,
                                                std::vector<engine::Ref<QuestObjectivesItems>>& rows,
                                                const ObjectiveRef& questObj) {
    QuestObjectivesItems* row = Instantiate<QuestObjectivesItems>(prefab, container);
    const QuestObjective::QuestObj* objective = questObj.Get();
    if (!row || !objective) return row;
    row->Setup(questObj, GetIcon(*objective));
    rows.push_back(row);
    return row;
}

// Fills the UIObjectves container and list, whatever its name says, while InstantiateUIObjectives
// fills the main panel's. Intialize calls both for each objective, so both lists are served.
void QuestPanelManager::InstantiateMainPanelObjectives(const ObjectiveRef& questObj) {
    AddRow(UIObjectiveItemPrefab, UIObjectvesContainer.Get(), UIQuestObjectives, questObj);
}

void QuestPanelManager::InstantiateUIObjectives(const ObjectiveRef& questObj) {
    AddRow(MainPanelObjectiveItemPrefab, MainPanelObjectvesContainer.Get(), MainPanelQuestObjectives, questObj);
}

void QuestPanelManager::UpdateQuestUi(const ObjectiveRef& questObj) {
    if (const QuestObjective::QuestObj* objective = questObj.Get()) {
        // Only rows whose objective equals questObj are refreshed, so an update for an objective
        // that is not on display changes no row.
        for (auto* rows : {&MainPanelQuestObjectives, &UIQuestObjectives})
            for (const auto& ref : *rows)
                if (QuestObjectivesItems* row = ref.Get(); row && row->Objective == questObj) row->UpdateData(*objective);
    }
    // Runs even when the objective does not resolve, because the header depends on currentQuest
    // and not on questObj.
    SetupQuestUI();
}

std::string QuestPanelManager::GetIcon(const QuestObjective::QuestObj& questObj) const {
    GameManager* game = GameManager::InstanceOrNull();
    // There is no default case, so a compiler with switch warnings turned on can point out a kind
    // that was added but not handled. The return after the switch catches values outside the enum.
    switch (questObj.ObjectiveType) {
        case QuestsTypes::UpgradePlayer:
            if (auto data = game ? game->GetPlayerData() : nullptr)
                return data->GetPropertyIcon(questObj.PlayerUpgradeObjective.playerProperty);
            return {};
        case QuestsTypes::ExchangeResources: return CurrencyIcon(questObj.RequiredExchangeResources.Type);
        case QuestsTypes::UnlockArea: return unlockAreaIcon;
        case QuestsTypes::UpgradeFarm:
            // Every farm shows the meat farm's icons.
            if (auto data = game ? game->GetFarmData(FarmManager::FarmType::farmMeat) : nullptr)
                return data->GetIcon(questObj.farmUpgradeObjective.farmProperty);
            return {};
        case QuestsTypes::CollectResources: return CurrencyIcon(questObj.RequiredResources.Type);
        case QuestsTypes::LevelUp: return levelUpIcon;
        case QuestsTypes::UpgradeMiniBot:
            // Both bot types show the catcher's icons.
            if (auto data = game ? game->GetMiniBotCatcherData() : nullptr)
                return data->GetIcon(questObj.MinibotUpgradeObjective.minibotProperty);
            return {};
        case QuestsTypes::UpgradeBlackMarket:
            if (auto data = game ? game->GetBMData() : nullptr)
                return data->GetIcon(questObj.BlackMarketUpgradeObjective.BlackMarketProperty);
            return {};
        case QuestsTypes::KillEnemies: return {};
    }
    return {};
}

// Currency and player property icons come from the same sources as in GetIcon, so a reward and an
// objective of the same kind look alike. Mini bot property rewards have no icon.
std::string QuestPanelManager::GetRewardIcon(const QuestReward::QuestRWD& reward) const {
    switch (reward.rewardType) {
        case QuestReward::RewardType::Resources: return CurrencyIcon(reward.RewardResources.Type);
        case QuestReward::RewardType::Xp: return XpIcon;
        case QuestReward::RewardType::PlayerProperty: {
            GameManager* game = GameManager::InstanceOrNull();
            if (auto data = game ? game->GetPlayerData() : nullptr)
                return data->GetPropertyIcon(reward.PlayerUpgradeReward.playerProperty);
            return {};
        }
        case QuestReward::RewardType::MiniBotProperty: return {};
    }
    return {};
}

void QuestPanelManager::OpenQuestPanel(bool open) {
    if (MiniQuestUi* mini = engine::FindObjectOfType<MiniQuestUi>()) mini->OpenMiniQuests(!open);
    SetActive(questWindows.Get(), open);
    // Refilled on opening, so the header shows progress made while the window was closed. The rows
    // are not rebuilt here; they rely on UpdateQuestUi.
    if (open) SetupQuestUI();
}

void QuestPanelManager::OpenChatPanel(bool open) {
    // The mini quests get false whether the chat opens or closes, unlike in OpenQuestPanel, so
    // closing the chat does not bring them back.
    if (MiniQuestUi* mini = engine::FindObjectOfType<MiniQuestUi>()) mini->OpenMiniQuests(false);
    SetActive(QuestChat.Get(), open);
}

// The quest manager supplies the sequence, but the routine is started on this panel.
void QuestPanelManager::QuestChatNext() { StartRoutine(QuestManager::Instance()->StartCameraSequence()); }

void QuestPanelManager::OnCompleteQuest() { QuestManager::Instance()->ClaimReward(); }

}  // namespace gameplay
