#pragma once
// Weak references into a quest list by position, resolved at use: none once the list is gone or holds no entry
// at that position any more (a loaded save replaces the list whole).
#include <cstddef>
#include <memory>

#include "core/design/quest_data.h"

namespace gameplay {

struct QuestRef {
    std::weak_ptr<QuestData> list;
    std::size_t index = 0;

    Quest* Get() const {
        const std::shared_ptr<QuestData> data = list.lock();
        return data && index < data->Quests.size() ? &data->Quests[index] : nullptr;
    }
    bool operator==(const QuestRef& other) const {
        return !list.owner_before(other.list) && !other.list.owner_before(list) && index == other.index;
    }
};

struct ObjectiveRef {
    QuestRef quest;
    std::size_t index = 0;

    QuestObjective::QuestObj* Get() const {
        Quest* owner = quest.Get();
        return owner && index < owner->QuestObjectives.Objectives.size() ? &owner->QuestObjectives.Objectives[index]
                                                                         : nullptr;
    }
    bool operator==(const ObjectiveRef& other) const { return quest == other.quest && index == other.index; }
};

}  // namespace gameplay
