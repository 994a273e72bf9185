#pragma once
// A source of sound on an object. There is no mixer: each one-shot is recorded with the volume it would be
// heard at, for tests and viewers. One-shots overlap freely.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    // One-shots kept in the record; older ones are dropped first.
    static constexpr std::size_t kRecordCapacity = 1024;

    struct OneShot {
        std::string clip;
        float volumeScale = 1;
        // volumeScale (clamped to 0..1) x volume x the global volume; 0 while muted or when not played.
        float heardVolume = 0;
        double unscaledTime = 0;
        uint64_t frame = 0;
        // False when the source was disabled or on an inactive object, which plays nothing.
        bool played = false;
    };

    float volume = 1.0f;
    bool mute = false;

    // An empty clip name is reported and ignored.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);
    std::vector<OneShot> OneShots() const { return {oneShots_.begin(), oneShots_.end()}; }
    // One-shots asked of this source since it was created, including those dropped from the record.
    uint64_t OneShotCount() const { return oneShotCount_; }

private:
    std::deque<OneShot> oneShots_;
    uint64_t oneShotCount_ = 0;
};

}  // namespace engine
