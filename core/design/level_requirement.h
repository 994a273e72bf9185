/*
 * Describes which levels carry extra costs and what those costs are. RequirementType picks which
 * of the three criteria Matches consults, while resourcesNeeded lists the amounts that go with a
 * match. Each struct names its fields to a visitor through VisitFields.
 */
#pragma once
// Extra currencies that an upgrade asks for at chosen levels, on top of its price.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/economy/resource_type.h"

namespace gameplay {

enum class RequirementType : int32_t { SpecificLevel = 0, LevelRange = 1, LevelAfter = 2 };

template <>
struct EnumNames<RequirementType> {
    // Listed in the order of the enumerators' values, 0 to 2; a new enumerator needs its name at
    // the same position.
    static constexpr std::array<std::string_view, 3> names = {"SpecificLevel", "LevelRange", "LevelAfter"};
};

// Both ends inclusive.
struct LevelRange {
    int32_t From = 0;
    int32_t To = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("From", self.From);
        v("To", self.To);
    }
};

struct SpecialLevelsResourcesNeeded {
    ResourceType ressourceType = ResourceType::Gems;
    double ressourceAmount = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("ressourceType", self.ressourceType);
        v("ressourceAmount", self.ressourceAmount);
    }
};

struct SpecialLevelRequirement {
    // The field has the same name as its enum and hides it inside the struct, hence the namespace
    // in front of the type.
    gameplay::RequirementType RequirementType = gameplay::RequirementType::SpecificLevel;
    std::vector<int32_t> SpecificLevels;
    std::vector<LevelRange> LevelRanges;
    // Exclusive: 10 matches from level 11 on.
    int32_t LevelAfter = 0;
    std::vector<SpecialLevelsResourcesNeeded> resourcesNeeded;

    bool IsSpecificLevel() const { return RequirementType == gameplay::RequirementType::SpecificLevel; }
    bool IsLevelRange() const { return RequirementType == gameplay::RequirementType::LevelRange; }
    // True when some criterion is filled in, whichever kind is selected; a LevelAfter of 0 counts
    // as not set.
    bool CanShowResources() const { return !SpecificLevels.empty() || !LevelRanges.empty() || LevelAfter > 0; }

    // LevelAfter: level > LevelAfter; LevelRange: inside one of the ranges; SpecificLevel: one of the levels.
    bool Matches(int32_t level) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("RequirementType", self.RequirementType);
        v("SpecificLevels", self.SpecificLevels);
        v("LevelRanges", self.LevelRanges);
        v("LevelAfter", self.LevelAfter);
        v("resourcesNeeded", self.resourcesNeeded);
    }
};

}  // namespace gameplay
