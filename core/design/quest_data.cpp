/*
 * Hands progress reports to the active quests and looks quests up by kind or state, in list order.
 * Activation starts one quest per call.
 */
#include "core/design/quest_data.h"

namespace gameplay {

void QuestData::UpdateQuest(const QuestReport& report) {
    for (Quest& quest : Quests) {
        if (quest.QuestType != report.Questtype || !quest.IsActive) continue;
        for (QuestObjective::QuestObj& objective : quest.QuestObjectives.Objectives)
            if (objective.IsAdvancedBy(report.filters)) objective.AddProgress(report.amount);
    }
}

void QuestData::ActivateQuest(QuestsTypes type) {
    for (Quest& quest : Quests) {
        // The completion query comes last, so it only runs on inactive quests, where its clearing
        // of the active flag changes nothing.
        if (quest.QuestType != type || quest.IsActive || quest.IsQuestCompleted()) continue;
        for (QuestObjective::QuestObj& objective : quest.QuestObjectives.Objectives) objective.ResetObjective();
        quest.IsActive = true;
        return;
    }
}

bool QuestData::IsQuestCompeted(QuestsTypes type) {
    // If the quest is also claimed, this query clears its active flag, and the next call moves
    // past it.
    for (Quest& quest : Quests)
        if (quest.QuestType == type && quest.IsActive) return quest.IsQuestCompleted();
    return false;
}

const QuestReward* QuestData::GetQuestReward(QuestsTypes type) const {
    for (const Quest& quest : Quests)
        if (quest.QuestType == type) return &quest.QuestRewrad;
    return nullptr;
}

// The pointer refers into Quests, so adding quests or loading a record can leave it dangling.
Quest* QuestData::FirstActive() {
    for (Quest& quest : Quests)
        if (quest.IsActive) return &quest;
    return nullptr;
}

bool QuestData::IsAnyQuestActive() const {
    for (const Quest& quest : Quests)
        if (quest.IsActive) return true;
    return false;
}

}  // namespace gameplay
