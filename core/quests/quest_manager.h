#pragma once
// Runs the quest chain during play. It is the single entry point of quest progress (UpdateQuest), keeps one
// quest active and shown, announces a completion with a toast, hands out the rewards when the player claims
// them, and picks the next quest.
//
// Claiming grants every reward of the quest at once, so a quit while the reward popups are still up loses
// nothing; the popups then show the rewards one at a time, each opening from the previous one's collect, and
// the next quest starts after the last. While an area's unlock sequence runs, the next quest waits for its end;
// a quest started meanwhile (the quest menu opened) is kept, and no second one starts.
//
// The "Quest Completed!" toast shows at most once per quest kind for the life of the installation (the key
// "Quest" + kind + "completed"): the notice waits while the toast's layer is hidden, so a hidden toast never
// uses the key up.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/quest_data.h"
#include "core/design/quest_filters.h"
#include "core/design/quests_types.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "library/singleton.h"
#include "core/quests/quest_ref.h"
#include "core/quests/quest_report_tally.h"
#include "core/quests/quest_targets.h"

namespace engine {
class Transform;
}

namespace gameplay {

class MiniQuestUi;
class QuestPanelManager;

class QuestManager : public studio::HalvexSingleton::Singleton<QuestManager> {
public:
    static constexpr std::string_view kTypeName = "QuestManager";
    static constexpr float kNoticeDelay = 0.5f;
    static constexpr float kIntroPause = 0.5f;
    using Filters = QuestFilters;
    using Report = QuestReport;

    // The live quest list, the one the save file loads and writes; left unset, the data manager's.
    std::shared_ptr<QuestData> questData;
    std::string SequenceChainName = "QuestIntro";
    std::vector<QuestTargets> questTargets;
    // Left unset, the scene's (never created on demand).
    engine::Ref<QuestPanelManager> panels;
    engine::Ref<MiniQuestUi> miniPanel;

    // The preference key of the once-per-kind completion toast.
    static std::string CompletedKey(QuestsTypes kind);

    // One progress report: `amount` of `Questtype`, with the selector its kind compares.
    void UpdateQuest(QuestsTypes Questtype, int64_t amount, Filters filters = {});
    bool IsAnyQuestActive();
    // Starts the first quest that is not active, not complete and not claimed, unless a quest is active.
    void NextQuest();
    // Claims every active quest that is complete and hands out its rewards.
    void ClaimReward();
    // Shows reward `index` of `quest` (already granted) and goes on with the next; past the last one, the next
    // quest.
    void ReceiveRessources(QuestRef quest, std::size_t index, bool i_Restore);
    // Grants one reward amount, rounded half to even.
    void AddRessources(ResourceType ressourceType, double amount);
    // The quest introduction: the camera visits the quest's target, then the quest window opens.
    engine::Routine StartCameraSequence();
    engine::Transform* GetQuestCameraTarget();
    void LoadAndInitActiveQuests();
    void UpdateActiveQuestUI();
    void IsQuestCompleted(QuestsTypes QuestType);
    void ActivateQuest(QuestsTypes QuestType);
    void UnloadQuest();
    const QuestReward* GetQuestReward(QuestsTypes QuestType);
    // The quest menu opened or closed (by UIManager::ActivateQuestMenu): opening with no active quest starts
    // the next one; the quest window follows.
    void OnQuestMenu(bool open);

    // The quest on display; none before one was loaded.
    Quest* CurrentQuest() const { return currentQuest_.Get(); }
    // Whether a next quest is waiting for an area's unlock sequence to end.
    bool IsNextQuestDeferred() const { return static_cast<bool>(deferredNext_); }

    const QuestReportTally& Tally() const { return tally_; }
    const studio::RequestRecord<QuestReport>& Reports() const { return tally_.Reports(); }
    int64_t ReportCount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        return tally_.ReportCount(kind, resourceType);
    }
    int64_t ReportedAmount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        return tally_.ReportedAmount(kind, resourceType);
    }
    int64_t ReportCountOfKind(QuestsTypes kind) const { return tally_.ReportCountOfKind(kind); }

protected:
    void OnStart() override;

private:
    QuestData& Data();
    void OpenMiniPanel(bool open);
    void GrantRewards(const Quest& quest);
    void ShowCompletionNotice(QuestsTypes kind);
    engine::Routine WaitForToastLayer(QuestsTypes kind);
    engine::Routine NextQuestAfterUnlock();
    void SaveGame();

    QuestRef currentQuest_;
    QuestReportTally tally_;
    engine::RoutineHandle deferredNext_;
    // Kinds whose toast waits for its layer to show.
    std::set<QuestsTypes> waitingNotices_;
};

}  // namespace gameplay
