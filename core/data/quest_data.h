#pragma once
// The quest list asset. Its records come with the quest system; until then it holds nothing.
#include <string_view>

class QuestData {
public:
    static constexpr std::string_view kTypeName = "QuestData";

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor&, Self&) {}
};
