#pragma once

namespace gameplay {

// The quest list's record in the save file. The quest records themselves come with the quest system; until
// then the record is empty.
struct QuestDataSerializable {
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor&, Self&) {}
};

}  // namespace gameplay
