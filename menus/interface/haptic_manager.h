#pragma once
// The phone's vibrations, by preset.
#include <string_view>

#include "engine/audio/haptics.h"
#include "library/singleton.h"

namespace gameplay {

class HapticManager : public studio::HalvexSingleton::Singleton<HapticManager> {
public:
    static constexpr std::string_view kTypeName = "HapticManager";

    // Plays the preset's pattern.
    static void Haptic(engine::HapticPreset preset) { engine::Haptics::Play(preset); }
};

}  // namespace gameplay
