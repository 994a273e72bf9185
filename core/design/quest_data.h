#pragma once
// The quest chain asset: an ordered list of quests. List order is the order of the chain, and every search
// takes the first match in it.
#include <string_view>
#include <vector>

#include "core/design/quest.h"
#include "core/design/quest_data_serializable.h"

namespace gameplay {

class QuestData {
public:
    static constexpr std::string_view kTypeName = "QuestData";

    std::vector<Quest> Quests;

    // Applies one progress report to every active quest of its kind, objective by objective.
    void UpdateQuest(const QuestReport& report);
    // Activates the first quest of `type` that is neither active nor complete, its progress back to 0.
    void ActivateQuest(QuestsTypes type);
    // Whether the first active quest of `type` is complete; false when none of that kind is active.
    bool IsQuestCompeted(QuestsTypes type);
    // The rewards of the first quest of `type`, whatever its state; null when there is none.
    const QuestReward* GetQuestReward(QuestsTypes type) const;
    // The first active quest; null when none is.
    Quest* FirstActive();
    bool IsAnyQuestActive() const;
    void AddQuest() { Quests.emplace_back(); }

    QuestDataSerializable Serialize() const { return {Quests}; }
    void Deserialize(const QuestDataSerializable& data) { Quests = data.Quests; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Quests", self.Quests);
    }
};

}  // namespace gameplay
