#pragma once
// The scene's debug hub: its start and per-frame steps are empty, and the game's scenes do not place it.
#include <string_view>

#include "library/behaviour_singleton.h"

namespace gameplay {

class DebugManager : public studio::BehaviourSingleton<DebugManager> {
public:
    static constexpr std::string_view kTypeName = "DebugManager";
};

}  // namespace gameplay
