#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {
namespace {
float g_volume = 1.0f;
}  // namespace

float AudioListener::Volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("AudioListener: a volume that is not a number was ignored");
        return;
    }
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::Reset() { g_volume = 1.0f; }

}  // namespace engine
