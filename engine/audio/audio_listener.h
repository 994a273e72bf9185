#pragma once
// The global volume, from 0 (silent) to 1, applied on top of every source's own volume. It is process-wide,
// like the device's output: it outlives engines, so a test that changes it sets it back (Reset()).
namespace engine {

class AudioListener {
public:
    static float Volume();
    // Clamped to 0..1; a value that is not a number is ignored with a warning.
    static void SetVolume(float volume);
    // Back to 1.
    static void Reset();
};

}  // namespace engine
