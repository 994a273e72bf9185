#pragma once

namespace gameplay {

// The quest list's record in the save file; it holds no quest, so the record is empty.
struct QuestDataSerializable {
    template <typename Visitor, typename Self>
    static void VisitFields(Visitor&, Self&) {}
};

}  // namespace gameplay
