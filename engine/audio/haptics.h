#pragma once
// The phone's vibration, by preset pattern. There is no motor here: every preset asked for is recorded, for
// tests and viewers. Each engine keeps its own record (in its services), which starts empty; a preset asked
// for without a running engine is not recorded.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
public:
    // Presets kept in the record; older ones are dropped first.
    static constexpr std::size_t kRecordCapacity = 1024;

    struct Played {
        HapticPreset preset;
        double unscaledTime = 0;
        uint64_t frame = 0;
    };

    static void Play(HapticPreset preset);
    static std::vector<Played> History();
    // Times `preset` is in the record.
    static std::size_t Count(HapticPreset preset);
    // Empties the running engine's record, so that a test can count from a point on.
    static void Clear();

private:
    struct Record {
        std::deque<Played> played;
    };
    static Record* Current();
};

}  // namespace engine
