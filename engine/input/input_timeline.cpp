/*
 * Reads an input timeline from a JSON file or from JSON text and turns it into events ordered by
 * time. Load chooses between the two, LoadFile fetches the text, and both end in Parse, which
 * passes each list entry to ParseEvent. Loading is all or nothing: one bad event leaves the result
 * without events and with ok_ false, after every bad event has been logged. The time order lets
 * playback walk the events with a single index.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/text/escape.h"

namespace engine {
namespace {

// Any other name in an event is an error, so a misspelt field is reported instead of ignored. A
// new field has to be added here as well as in ParseEvent.
constexpr std::string_view kFields[] = {"t", "joystick", "key", "down", "click", "pointer"};
// Far beyond any screen; keeps a pointer's place an ordinary number.
constexpr double kMaxPointerPixels = 1e6;

// Negative values pass, so a pointer may lie outside the screen: -50 is accepted, 2000000 is not.
bool IsPixel(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) && std::abs(v) <= kMaxPointerPixels;
}

// The "down" flag of a key or pointer event.
std::optional<bool> DownFlag(const Json& item, std::string& error) {
    // There is no default: a missing flag and a number such as 1 give the same error.
    const auto down = item.find("down");
    if (down == item.end() || !down->is_boolean()) {
        error = "needs \"down\": true or false";
        return std::nullopt;
    }
    return down->get<bool>();
}

// The ends are included, and a value outside is refused, not clamped: 1 passes, 1.01 does not.
bool IsUnitAxis(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) && v >= -1.0 && v <= 1.0;
}

// The event, or the reason it is wrong.
std::optional<InputTimelineEvent> ParseEvent(const Json& item, std::string& error) {
    // Everything below looks fields up by name, so anything but an object has to be turned away
    // first.
    if (!item.is_object()) {
        error = "must be an object";
        return std::nullopt;
    }
    for (const auto& [name, value] : item.items()) {
        (void)value;
        if (std::find(std::begin(kFields), std::end(kFields), name) == std::end(kFields)) {
            error = "has an unknown field \"" + name + "\"";
            return std::nullopt;
        }
    }
    InputTimelineEvent event;
    const auto t = item.find("t");
    // Presence, type and value are tested in that order, as each test needs the one before it.
    // Zero is allowed and means the moment playback starts.
    if (t == item.end() || !t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0) {
        error = "needs \"t\": seconds from 0 up";
        return std::nullopt;
    }
    event.time = t->get<double>();

    const bool hasJoystick = item.contains("joystick");
    const bool hasKey = item.contains("key");
    const bool hasClick = item.contains("click");
    const bool hasPointer = item.contains("pointer");
    // Each flag adds 0 or 1: a sum of 0 means the event does nothing, 2 or more that it is
    // ambiguous. The chain below depends on exactly one being set.
    if (int(hasJoystick) + int(hasKey) + int(hasClick) + int(hasPointer) != 1) {
        error = "needs exactly one of \"joystick\", \"key\", \"click\" or \"pointer\"";
        return std::nullopt;
    }
    if (item.contains("down") && !hasKey && !hasPointer) {
        error = "has \"down\", which belongs only to a \"key\" or \"pointer\" event";
        return std::nullopt;
    }
    if (hasJoystick) {
        const Json& axes = item["joystick"];
        // The size is tested before the elements, so both indices exist when they are read.
        if (!axes.is_array() || axes.size() != 2 || !IsUnitAxis(axes[0]) || !IsUnitAxis(axes[1])) {
            error = "needs \"joystick\": [x, y] with each from -1 to 1";
            return std::nullopt;
        }
        event.kind = InputTimelineEvent::Kind::Joystick;
        event.axes = {axes[0].get<float>(), axes[1].get<float>()};
    } else if (hasKey) {
        const Json& key = item["key"];
        if (!key.is_string()) {
            error = "needs \"key\": a key name such as \"Space\"";
            return std::nullopt;
        }
        const std::optional<KeyCode> code = ParseKeyCode(key.get<std::string>());
        if (!code) {
            error = "names an unknown key \"" + key.get<std::string>() + "\"";
            return std::nullopt;
        }
        const std::optional<bool> down = DownFlag(item, error);
        // DownFlag has already put the reason into error.
        if (!down) return std::nullopt;
        event.kind = InputTimelineEvent::Kind::Key;
        event.key = *code;
        event.down = *down;
    } else if (hasPointer) {
        const Json& point = item["pointer"];
        if (!point.is_array() || point.size() != 2 || !IsPixel(point[0]) || !IsPixel(point[1])) {
            error = "needs \"pointer\": [x, y] in pixels";
            return std::nullopt;
        }
        const std::optional<bool> down = DownFlag(item, error);
        if (!down) return std::nullopt;
        event.kind = InputTimelineEvent::Kind::Pointer;
        // The point is kept as written, from the top-left corner; the input system flips y during
        // playback, with the screen height of that moment.
        event.point = {point[0].get<float>(), point[1].get<float>()};
        event.down = *down;
    } else {
        // The other three kinds are ruled out by now, so the event must be a click.
        const Json& click = item["click"];
        if (!click.is_string() || click.get<std::string>().empty()) {
            error = "needs \"click\": the path of an object";
            return std::nullopt;
        }
        event.kind = InputTimelineEvent::Kind::Click;
        event.path = click.get<std::string>();
    }
    return event;
}

}  // namespace

InputTimeline InputTimeline::Load(std::string_view pathOrText) {
    // The first character that is not blank decides: '[' or '{' means JSON text, anything else a
    // path. A file whose name begins with a bracket therefore has to go through LoadFile. The cast
    // is needed because isspace is undefined for negative char values.
    const auto first = std::find_if(pathOrText.begin(), pathOrText.end(),
                                    [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    if (first != pathOrText.end() && (*first == '[' || *first == '{')) return Parse(pathOrText);
    return LoadFile(std::string(pathOrText));
}

InputTimeline InputTimeline::LoadFile(const std::string& path) {
    // The quoted form is only for messages; the file is opened by the path itself.
    const std::string source = QuoteOutside(path);
    const std::filesystem::path file(path);
    FileStore::ReadResult read;
    // A path without a file name, such as an empty one, is not read at all. For a bare name like
    // run.json the folder is the current one.
    if (file.has_filename())
        read = FileStore(DataFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path(".")))
                   .Read(file.filename().string(), kMaxFileBytes);
    if (read.status != FileStore::ReadResult::Status::Read) {
        Log::Error("Input timeline " + source +
                   (read.status == FileStore::ReadResult::Status::TooLarge
                        ? ": larger than " + std::to_string(kMaxFileBytes) + " bytes; no events loaded"
                        : std::string(": cannot read the file; no events loaded")));
        InputTimeline failed;
        // ok_ tells a failed load from a valid timeline that happens to be empty.
        failed.ok_ = false;
        return failed;
    }
    return Parse(read.text, source);
}

InputTimeline InputTimeline::Parse(std::string_view text, std::string_view source) {
    const std::string prefix = "Input timeline " + std::string(source) + ": ";
    InputTimeline result;
    const std::optional<Json> json = ParseJson(text);
    if (!json) {
        Log::Error(prefix + "not valid JSON; no events loaded");
        result.ok_ = false;
        return result;
    }
    // Points into json, which must stay alive while the list is read. Both accepted shapes lead to
    // the same loop; the object form may hold nothing besides "events".
    const Json* list = nullptr;
    if (json->is_array()) {
        list = &*json;
    } else if (json->is_object() && json->size() == 1 && json->contains("events") && (*json)["events"].is_array()) {
        list = &(*json)["events"];
    } else {
        Log::Error(prefix + "expected an array of events or {\"events\": [...]}; no events loaded");
        result.ok_ = false;
        return result;
    }

    std::vector<InputTimelineEvent> events;
    events.reserve(list->size());
    size_t errors = 0;
    // The loop goes on after a bad event, so that one load reports them all, each by its position
    // in the list.
    for (size_t i = 0; i < list->size(); ++i) {
        std::string error;
        if (auto event = ParseEvent((*list)[i], error)) {
            events.push_back(std::move(*event));
        } else {
            ++errors;
            Log::Error(prefix + "events[" + std::to_string(i) + "] " + error);
        }
    }
    if (errors > 0) {
        Log::Error(prefix + std::to_string(errors) + (errors == 1 ? " bad event" : " bad events") +
                   "; no events loaded");
        result.ok_ = false;
        return result;
    }
    // Finds the first event earlier than its predecessor: times 0, 2, 1, 3 give index 2. This has
    // to run before the sort, while indices still match the source list; equal times count as
    // ordered.
    const auto late = std::is_sorted_until(events.begin(), events.end(), [](const InputTimelineEvent& a, const InputTimelineEvent& b) {
        return a.time < b.time;
    });
    if (late != events.end())
        Log::Warning(prefix + "events[" + std::to_string(late - events.begin()) +
                     "] comes before the event ahead of it; the events are played in time order");
    // The sort is stable, so events at the same time keep their written order: a press and a
    // release of one key, both at t = 1, stay in that sequence.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputTimelineEvent& a, const InputTimelineEvent& b) { return a.time < b.time; });
    result.events_ = std::move(events);
    return result;
}

}  // namespace engine
