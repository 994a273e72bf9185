#pragma once
// The scene's debug hub; it does nothing yet.
#include <string_view>

#include "library/behaviour_singleton.h"

namespace gameplay {

class DebugManager : public studio::BehaviourSingleton<DebugManager> {
public:
    static constexpr std::string_view kTypeName = "DebugManager";
};

}  // namespace gameplay
