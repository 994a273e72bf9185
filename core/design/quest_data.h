#pragma once
// The quest list asset. It holds no quest.
#include <string_view>

#include "core/design/quest_data_serializable.h"

namespace gameplay {

class QuestData {
public:
    static constexpr std::string_view kTypeName = "QuestData";

    QuestDataSerializable Serialize() const { return {}; }
    void Deserialize(const QuestDataSerializable&) {}

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor&, Self&) {}
};

}  // namespace gameplay
