#include "engine/audio/haptics.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::deque<Haptics::Played>& Record() {
    static std::deque<Haptics::Played> record;
    return record;
}

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact"};
    const auto index = static_cast<std::size_t>(preset);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

void Haptics::Play(HapticPreset preset) {
    Played played{preset};
    if (Engine* engine = Engine::CurrentOrNull()) {
        played.unscaledTime = engine->Time().unscaledTime;
        played.frame = engine->Time().frameCount;
    }
    auto& record = Record();
    if (record.size() == kRecordCapacity) record.pop_front();
    record.push_back(played);
}

std::vector<Haptics::Played> Haptics::History() {
    const auto& record = Record();
    return {record.begin(), record.end()};
}

std::size_t Haptics::Count(HapticPreset preset) {
    const auto& record = Record();
    return static_cast<std::size_t>(
        std::count_if(record.begin(), record.end(), [preset](const Played& p) { return p.preset == preset; }));
}

void Haptics::Clear() { Record().clear(); }

}  // namespace engine
