#pragma once
// The quest list's record in the save file: every quest whole, enumerations as their integer values.
#include <vector>

#include "core/design/quest.h"

namespace gameplay {

struct QuestDataSerializable {
    std::vector<Quest> Quests;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Quests", self.Quests);
    }
};

}  // namespace gameplay
