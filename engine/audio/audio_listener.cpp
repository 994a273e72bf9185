/*
 * Reads and writes the volume held in the current engine's services; with no current engine, reads
 * give full volume and writes are dropped.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace engine {

AudioListener::State* AudioListener::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Services().Get<State>() : nullptr;
}

float AudioListener::Volume() {
    const State* state = Current();
    return state ? state->volume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    // Tested first because std::clamp lets NaN through, both its comparisons being false.
    if (std::isnan(volume)) {
        Log::Warning("AudioListener: a volume that is not a number was ignored");
        return;
    }
    if (State* state = Current()) state->volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
