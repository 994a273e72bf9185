#pragma once
// One quest of the chain: a kind, its objectives and rewards, and two flags that give its state:
//   waiting  (not active, not claimed) -> running (active, an objective open) -> complete (active, every
//   objective done; reports still arrive and change nothing) -> claimed (claimed, not active).
#include <string>

#include "core/design/quest_objective.h"
#include "core/design/quest_reward.h"

namespace gameplay {

struct Quest {
    // Also the key by which a quest finds its camera target.
    std::string QuestTitle;
    // The kind of report the quest listens to.
    QuestsTypes QuestType = QuestsTypes::UpgradePlayer;
    std::string Description = DefaultDescription(QuestsTypes::UpgradePlayer);
    QuestObjective QuestObjectives;
    QuestReward QuestRewrad;
    bool RewardClaimed = false;
    bool IsActive = false;

    // The kind's words followed by " : ".
    static std::string DefaultDescription(QuestsTypes kind);

    // Completed objectives, and objectives.
    int32_t CurrentProgress() const;
    int32_t RequiredProgress() const;
    // Every objective complete (a quest without objectives never is). A claimed quest that is complete loses
    // its active flag in the query.
    bool IsQuestCompleted();
    // The same rule without the side effect.
    bool ObjectivesComplete() const;
    std::string GetDescription() const { return DefaultDescription(QuestType); }
    // Every objective takes the quest's kind.
    void ApplyType();
    void AddQuestObjective();
    // Progress back to 0, not claimed, not active.
    void ResetObjective();

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("QuestTitle", self.QuestTitle);
        v("QuestType", self.QuestType);
        v("Description", self.Description);
        v("QuestObjectives", self.QuestObjectives);
        v("QuestRewrad", self.QuestRewrad);
        v("RewardClaimed", self.RewardClaimed);
        v("IsActive", self.IsActive);
    }
};

}  // namespace gameplay
