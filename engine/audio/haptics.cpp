/*
 * Keeps a bounded history of requested presets in a record held by the current engine's services.
 * Play appends to it, and the queries and Clear reach the same record through Current; without an
 * engine they return nothing or zero, or do nothing.
 */
#include "engine/audio/haptics.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"

namespace engine {

std::string_view HapticPresetName(HapticPreset preset) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact"};
    // The names follow the enum's order, so a new preset needs its name at the same position. A
    // value outside the table gives an empty view, negative ones included, since the cast makes
    // them huge.
    const auto index = static_cast<std::size_t>(preset);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

Haptics::Record* Haptics::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Services().Get<Record>() : nullptr;
}

void Haptics::Play(HapticPreset preset) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    Played played{preset, engine->Time().unscaledTime, engine->Time().frameCount};
    std::deque<Played>& record = engine->Services().Get<Record>().played;
    if (record.size() == kRecordCapacity) record.pop_front();
    record.push_back(played);
}

std::vector<Haptics::Played> Haptics::History() {
    const Record* record = Current();
    if (!record) return {};
    return {record->played.begin(), record->played.end()};
}

std::size_t Haptics::Count(HapticPreset preset) {
    const Record* record = Current();
    if (!record) return 0;
    return static_cast<std::size_t>(std::count_if(record->played.begin(), record->played.end(),
                                                  [preset](const Played& p) { return p.preset == preset; }));
}

void Haptics::Clear() {
    if (Record* record = Current()) record->played.clear();
}

}  // namespace engine
