#pragma once
// The game's sounds through SDL's audio (SDL audio only here). No clips ship, so every one-shot the engine's
// audio sources played is heard as a short tone generated from its clip's name: the name sets the pitch and the
// length, so that sounds are told apart; the loudness is the one the engine heard it at (its volume, the
// source's, the global volume: the settings' volume toggle mutes it).
//
//   [X] one-shots of every audio source, overlapping, mixed in the device's callback
//   [ ] music and looping sources
//
// A machine without an audio device plays nothing and says so once. The headless game never makes one.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
}

namespace view {

class SdlAudio {
public:
    // A tone: its pitch in hertz and its length in seconds, from a clip's name.
    struct Tone {
        float hertz;
        float seconds;
    };
    static Tone ToneOf(std::string_view clip);

    // Opens the default output device; without one, Playing() is false and the reason was logged once.
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Playing() const { return device_ != 0; }
    // Starts a tone for every one-shot the current engine's sources played since the last call.
    void Update();

private:
    struct Voice {
        float hertz, amplitude;
        int length, done;
        double phase;
    };
    static void Mix(void* self, uint8_t* stream, int bytes);
    void Start(const Tone& tone, float volume);

    uint32_t device_ = 0;
    int rate_ = 48000;
    std::vector<Voice> voices_;  // guarded by the device's lock
    std::unordered_map<const engine::AudioSource*, uint64_t> heard_;
};

}  // namespace view
