/*
 * Carries quests from progress report to reward. UpdateQuest tallies a report, applies it to the
 * quest data, refreshes the panel and checks for completion, which schedules a notice. ClaimReward
 * closes the finished quests, grants and saves, and only then starts the popups in
 * ReceiveRessources, whose end leads to NextQuest, directly or through a waiting routine. The
 * shared state is the QuestData reached through Data(), and a quest on display is referred to by
 * its index in that list.
 */
#include "core/quests/quest_manager.h"

#include <cmath>

#include "core/economy/data_manager.h"
#include "core/economy/quest_claim_marks.h"
#include "core/economy/resources_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/world/areas_manager.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "library/behaviour_extensions.h"
#include "core/sequences/sequence_manager.h"

namespace gameplay {

namespace {

// A kind without a name falls back to its number, so the key stays distinct: an unnamed value 42
// gives "Quest42completed".
std::string KindName(QuestsTypes kind) {
    const std::string_view name = EnumName(kind);
    return name.empty() ? std::to_string(static_cast<int32_t>(kind)) : std::string(name);
}

// A currency the wallet knows.
bool IsCurrency(ResourceType type) { return !EnumName(type).empty(); }

}  // namespace

// The key is kept in the preferences, so changing its form or a kind's name would let that toast
// show again.
std::string QuestManager::CompletedKey(QuestsTypes kind) { return "Quest" + KindName(kind) + "completed"; }

QuestData& QuestManager::Data() {
    // The first source found is kept for good: a list set beforehand, then the data manager's,
    // then an empty one. Methods that build a QuestRef from questData call Data() first, because
    // this is what fills it.
    if (!questData)
        if (DataManager* data = DataManager::InstanceOrNull()) questData = data->CurrentQuestData;
    if (!questData) questData = std::make_shared<QuestData>();
    return *questData;
}

void QuestManager::OpenMiniPanel(bool open) { InterfaceFeedback::Current().OpenMiniQuests(*this, open); }

void QuestManager::OnStart() {
    if (IsAnyQuestActive()) {
        LoadAndInitActiveQuests();
    } else {
        InterfaceFeedback::Current().HideMiniQuestButton(*this);
    }
}

bool QuestManager::IsAnyQuestActive() { return Data().IsAnyQuestActive(); }

void QuestManager::LoadAndInitActiveQuests() {
    InterfaceFeedback& ui = InterfaceFeedback::Current();
    ui.OpenQuestPanel(*this, false);
    QuestData& data = Data();
    for (std::size_t i = 0; i < data.Quests.size(); ++i) {
        if (!data.Quests[i].IsActive) continue;
        currentQuest_ = {questData, i};
        ui.ShowQuest(*this, currentQuest_);
        return;
    }
}

void QuestManager::UpdateQuest(QuestsTypes Questtype, int64_t amount, Filters filters) {
    engine::Log::Info("UpdateQuest");
    const QuestReport report{Questtype, amount, filters};
    tally_.Add(report);
    // The data must change before the next two calls, since both read the updated quests.
    Data().UpdateQuest(report);
    UpdateActiveQuestUI();
    IsQuestCompleted(Questtype);
}

void QuestManager::UpdateActiveQuestUI() {
    InterfaceFeedback& ui = InterfaceFeedback::Current();
    if (!ui.HasQuestPanel(*this)) return;
    QuestData& data = Data();
    for (std::size_t q = 0; q < data.Quests.size(); ++q) {
        if (!data.Quests[q].IsActive) continue;
        for (std::size_t o = 0; o < data.Quests[q].QuestObjectives.Objectives.size(); ++o)
            ui.ShowObjective(*this, ObjectiveRef{{questData, q}, o});
    }
}

void QuestManager::IsQuestCompleted(QuestsTypes QuestType) {
    if (!Data().IsQuestCompeted(QuestType)) return;
    // Each further report of a finished kind can schedule another notice; ShowCompletionNotice
    // keeps the toast from repeating.
    studio::BehaviourExtensions::Invoke(this, [this, QuestType] { ShowCompletionNotice(QuestType); }, kNoticeDelay);
    engine::Log::Info("Quest " + KindName(QuestType) + " is completed");
}

void QuestManager::ShowCompletionNotice(QuestsTypes kind) {
    // The key covers a toast already shown, in earlier sessions too; waitingNotices_ covers one
    // whose routine still waits and has not written the key. The mini panel opens in either case.
    if (!engine::Preferences::Current().HasKey(CompletedKey(kind)) && !waitingNotices_.count(kind)) {
        // Inserted before the routine starts: should it run straight through, its erase must find
        // the entry, or the kind would stay marked as waiting.
        waitingNotices_.insert(kind);
        StartRoutine(WaitForToastLayer(kind));
    }
    OpenMiniPanel(true);
}

engine::Routine QuestManager::WaitForToastLayer(QuestsTypes kind) {
    // The toast counts as shown only where the player can see it: while a sequence hides its layer, it waits.
    while (!InterfaceFeedback::Current().IsToastLayerShown()) co_await engine::NextFrame{};
    waitingNotices_.erase(kind);
    engine::Preferences& prefs = engine::Preferences::Current();
    if (prefs.HasKey(CompletedKey(kind))) co_return;
    InterfaceFeedback::Current().ShowQuestCompletedToast();
    prefs.SetInt(CompletedKey(kind), 1);
}

void QuestManager::ClaimReward() {
    QuestData& data = Data();
    // Only a finished quest pays; the button shows for those alone, but a stray press claims nothing else. The
    // claimable quests are taken first: a next quest that completes the moment it is shown is not claimed by
    // the same press.
    std::vector<std::size_t> claimable;
    for (std::size_t i = 0; i < data.Quests.size(); ++i)
        if (data.Quests[i].IsActive && data.Quests[i].ObjectivesComplete()) claimable.push_back(i);
    for (std::size_t i : claimable) {
        Quest& quest = data.Quests[i];
        // The quest is closed before anything is granted, so a second press finds it inactive and
        // pays nothing.
        quest.RewardClaimed = true;
        quest.IsActive = false;
        QuestClaimMarks::Mark(quest);  // any flush that carries the rewards carries the claim too
        GrantRewards(quest);
    }
    if (!claimable.empty()) SaveGame();
    // The popups only display what is already granted and saved. With several quests each starts
    // its own chain, and each may end in NextQuest, which does nothing once a quest is active.
    for (std::size_t i : claimable) ReceiveRessources({questData, i}, 0, false);
}

void QuestManager::GrantRewards(const Quest& quest) {
    // Pays the whole list in one pass; an unknown currency is logged and the rewards after it are
    // still paid.
    for (const QuestReward::QuestRWD& reward : quest.QuestRewrad.Rwrds) {
        if (reward.IsResourcesReward()) {
            if (IsCurrency(reward.RewardResources.Type)) AddRessources(reward.RewardResources.Type, reward.RewardAmount);
            else
                engine::Log::Error("QuestManager: the quest \"" + quest.QuestTitle + "\" rewards an unknown currency " +
                                   std::to_string(static_cast<int32_t>(reward.RewardResources.Type)) +
                                   "; that reward is skipped.");
        } else if (reward.IsXpReward()) {
            AddRessources(ResourceType::Xp, reward.RewardAmount);
        }
    }
}

void QuestManager::SaveGame() {
    // The wallet and the claim's mark reach the disk together, then the save file with the claim.
    if (DataManager* data = DataManager::InstanceOrNull()) data->SaveAllDataToJson();
}

void QuestManager::ReceiveRessources(QuestRef quest, std::size_t index, bool /*i_Restore*/) {
    const Quest* shown = quest.Get();
    InterfaceFeedback& ui = InterfaceFeedback::Current();
    // Stops at the first reward that can be shown, whose callback comes back with the next index.
    // For gems, an unknown currency and xp: index 0 shows, its callback enters with 1, which is
    // passed over, 2 shows, and its callback enters with 3, past the end. If popups cannot be
    // shown, the loop runs straight to the end.
    while (shown && index < shown->QuestRewrad.Rwrds.size()) {
        const QuestReward::QuestRWD& reward = shown->QuestRewrad.Rwrds[index];
        const bool resources = reward.IsResourcesReward() && IsCurrency(reward.RewardResources.Type);
        if (ui.CanShowReward() && (resources || reward.IsXpReward())) {
            const ResourceType type = resources ? reward.RewardResources.Type : ResourceType::Xp;
            // The callback holds a Ref, not a bare this, because the popup may be collected after
            // the manager is gone.
            engine::Ref<QuestManager> self(this);
            ui.ShowReward(type, reward.RewardAmount, [self, quest, index] {
                if (QuestManager* manager = self.Get()) manager->ReceiveRessources(quest, index + 1, false);
            });
            return;
        }
        ++index;  // nothing to show for this one
    }
    AreasManager* areas = AreasManager::InstanceOrNull();
    const bool unlocking = areas && areas->isAreaUnlockingSequence;
    engine::Log::Info(std::string("isAreaUnlockingSequence: ") + (unlocking ? "True" : "False"));
    if (!unlocking) {
        NextQuest();
        return;
    }
    ui.CloseQuestMenu();
    // The handle allows one waiting routine, even if several popup chains end during the same
    // unlock.
    if (!deferredNext_) deferredNext_ = StartRoutine(NextQuestAfterUnlock());
}

engine::Routine QuestManager::NextQuestAfterUnlock() {
    while (true) {
        // Looked up again each frame, since the manager may go away during the wait; its absence
        // ends the wait too.
        AreasManager* areas = AreasManager::InstanceOrNull();
        if (!areas || !areas->isAreaUnlockingSequence) break;
        co_await engine::NextFrame{};
    }
    // Cleared first, so IsNextQuestDeferred already answers false when the next quest is shown.
    deferredNext_ = {};
    NextQuest();
}

void QuestManager::AddRessources(ResourceType ressourceType, double amount) {
    InterfaceFeedback::Current().PlaySound(eSounds::Gem);
    // In the default rounding mode ties go to the even number: 2.5 adds 2 and 3.5 adds 4.
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        resources->AddResources(ressourceType, std::nearbyint(amount));
}

void QuestManager::NextQuest() {
    QuestData& data = Data();
    // One quest runs at a time: a quest started meanwhile (say, by opening the quest menu) is kept.
    if (data.IsAnyQuestActive()) return;
    for (Quest& quest : data.Quests) {
        if (quest.IsActive || quest.RewardClaimed || quest.IsQuestCompleted()) continue;
        quest.IsActive = true;
        LoadAndInitActiveQuests();
        return;
    }
}

void QuestManager::OnQuestMenu(bool open) {
    if (open && !IsAnyQuestActive()) NextQuest();
    // Must follow NextQuest, which closes the quest panel through LoadAndInitActiveQuests when it
    // starts a quest.
    InterfaceFeedback::Current().OpenQuestPanel(*this, open);
}

engine::Transform* QuestManager::GetQuestCameraTarget() {
    const Quest* quest = CurrentQuest();
    if (!quest) return nullptr;
    // The first entry with the quest's title decides; if its target is gone the result is null,
    // and later entries are not tried.
    for (const QuestTargets& entry : questTargets)
        if (entry.QuestTitle == quest->QuestTitle) {
            engine::SceneObject* target = entry.target.Get();
            return target ? &target->GetTransform() : nullptr;
        }
    return nullptr;
}

engine::Routine QuestManager::StartCameraSequence() {
    // Without a target or a sequence manager the camera visit is skipped and the quest window
    // opens at once.
    if (engine::Transform* target = GetQuestCameraTarget()) {
        if (SequenceManager* sequences = SequenceManager::InstanceOrNull()) {
            sequences->PlaySequence(SequenceChainName, target, "");
            OpenMiniPanel(true);
            while (!sequences->IsSequenceFinished()) {
                co_await engine::NextFrame{};
                // Fetched again after every frame, because the pointer from before the wait may no
                // longer be valid.
                sequences = SequenceManager::InstanceOrNull();
                if (!sequences) break;
            }
            OpenMiniPanel(false);
            co_await engine::WaitForSeconds(kIntroPause);
        }
    }
    InterfaceFeedback& ui = InterfaceFeedback::Current();
    if (ui.HasQuestPanel(*this)) {
        ui.OpenQuestChat(*this, false);
        ui.OpenQuestPanel(*this, true);
    }
}

void QuestManager::ActivateQuest(QuestsTypes QuestType) {
    Data().ActivateQuest(QuestType);
    LoadAndInitActiveQuests();
}

void QuestManager::UnloadQuest() {
    InterfaceFeedback::Current().RemoveQuest(*this);
}

const QuestReward* QuestManager::GetQuestReward(QuestsTypes QuestType) { return Data().GetQuestReward(QuestType); }

}  // namespace gameplay
