#pragma once
// The global volume, from 0 (silent) to 1, applied on top of every source's own volume. Each engine keeps its
// own (in its services), starting at 1; without a running engine the volume reads 1 and cannot be changed.
namespace engine {

class AudioListener {
public:
    static float Volume();
    // Clamped to 0..1; a value that is not a number is ignored with a warning.
    static void SetVolume(float volume);

private:
    struct State {
        float volume = 1.0f;
    };
    static State* Current();
};

}  // namespace engine
