#pragma once
// The phone's vibrations, by preset, gated by the settings' HapticsOn flag (read at every call).
#include <string_view>

#include "engine/audio/haptics.h"
#include "library/singleton.h"

namespace gameplay {

class HapticManager : public studio::HalvexSingleton::Singleton<HapticManager> {
public:
    static constexpr std::string_view kTypeName = "HapticManager";

    // Plays the preset's pattern when vibrations are on; nothing without a running engine.
    static void Haptic(engine::HapticPreset preset);
};

}  // namespace gameplay
