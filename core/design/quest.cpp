/*
 * Works out a quest's progress and completion from its objectives and passes its kind and resets
 * down to them. Nothing is cached, so each query walks the list again.
 */
#include "core/design/quest.h"

#include "core/design/display_name.h"

namespace gameplay {

std::string Quest::DefaultDescription(QuestsTypes kind) { return DisplayName(kind) + " : "; }

int32_t Quest::CurrentProgress() const {
    int32_t done = 0;
    for (const QuestObjective::QuestObj& objective : QuestObjectives.Objectives)
        if (objective.IsCompleted()) ++done;
    return done;
}

int32_t Quest::RequiredProgress() const { return static_cast<int32_t>(QuestObjectives.Objectives.size()); }

bool Quest::ObjectivesComplete() const {
    // Without this test the loop would find nothing open in an empty list and report it complete.
    if (QuestObjectives.Objectives.empty()) return false;
    for (const QuestObjective::QuestObj& objective : QuestObjectives.Objectives)
        if (!objective.IsCompleted()) return false;
    return true;
}

bool Quest::IsQuestCompleted() {
    if (!ObjectivesComplete()) return false;
    if (RewardClaimed) IsActive = false;
    return true;
}

void Quest::ApplyType() {
    for (QuestObjective::QuestObj& objective : QuestObjectives.Objectives) objective.ObjectiveType = QuestType;
}

void Quest::AddQuestObjective() {
    QuestObjectives.Objectives.emplace_back();
    // A new objective starts as UpgradePlayer, so the quest's kind has to be applied after the
    // append.
    ApplyType();
}

void Quest::ResetObjective() {
    for (QuestObjective::QuestObj& objective : QuestObjectives.Objectives) objective.ResetObjective();
    RewardClaimed = false;
    IsActive = false;
}

}  // namespace gameplay
