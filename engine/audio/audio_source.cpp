/*
 * Turns each one-shot request into a record entry with the volume it would be heard at. A request
 * made while the source is disabled or inactive is still recorded and counted, with played false
 * and heardVolume 0.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (clip.empty()) {
        Log::Error("AudioSource on \"" + Owner()->Path() + "\": PlayOneShot without a clip; nothing played");
        return;
    }
    OneShot shot;
    shot.clip = std::string(clip);
    shot.volumeScale = volumeScale;
    shot.played = IsActiveAndEnabled();
    if (!shot.played)
        Log::Warning("AudioSource on \"" + Owner()->Path() + "\" is disabled or inactive; \"" + shot.clip +
                     "\" not played");
    if (shot.played && !mute) {
        // NaN is tested first because std::clamp would let it through. A scale of 2 at volume 0.5
        // and global volume 0.5 gives 1 x 0.5 x 0.5 = 0.25.
        const float scale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
        const float own = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
        shot.heardVolume = scale * own * AudioListener::Volume();
    }
    if (Engine* engine = Engine::CurrentOrNull()) {
        shot.unscaledTime = engine->Time().unscaledTime;
        shot.frame = engine->Time().frameCount;
    }
    if (oneShots_.size() == kRecordCapacity) oneShots_.pop_front();
    oneShots_.push_back(std::move(shot));
    ++oneShotCount_;
}

}  // namespace engine
