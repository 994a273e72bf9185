#pragma once
// Scripted input for headless runs: a JSON list of events, each at "t" seconds of unscaled time from the
// start of playback, carrying exactly one of
//   "joystick": [x, y]            axes from -1 to 1, held until the next joystick event;
//   "key": "Space", "down": true  a key going down (true) or up (false), by its KeyCode name;
//   "click": "Canvas/Panel/Button" a pointer click on the object at that path;
//   "pointer": [x, y], "down": true  the primary pointer (mouse or finger) at window pixels from the top-left
//                                  corner, pressed (true) or lifted (false); between two pointer events it
//                                  moves in a straight line from one to the next.
// The file is either that array or an object {"events": [...]}. Events are sorted by time (a file out of
// order is warned about); events at the same time keep their order in the file.
//
// Validation is strict: any unknown field, missing field, wrong type or out-of-range value is logged as an
// error naming the event, and a file with any error loads no events at all. Loading never throws.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

struct InputTimelineEvent {
    enum class Kind { Joystick, Key, Click, Pointer };

    double time = 0;
    Kind kind = Kind::Joystick;
    Vector2 axes;          // Joystick
    KeyCode key{};         // Key
    bool down = false;     // Key, Pointer
    Vector2 point;         // Pointer
    std::string path;      // Click
};

class InputTimeline {
public:
    InputTimeline() = default;

    // JSON text when the first non-blank character is '[' or '{', otherwise the path of a file.
    static InputTimeline Load(std::string_view pathOrText);
    // A timeline of hours of play takes a few megabytes; a bigger file (or a device) is refused.
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;
    static InputTimeline LoadFile(const std::string& path);
    // `source` names the text in error messages.
    static InputTimeline Parse(std::string_view text, std::string_view source = "(text)");

    const std::vector<InputTimelineEvent>& Events() const { return events_; }
    bool Empty() const { return events_.empty(); }
    // False when the source could not be read or held an error.
    bool Ok() const { return ok_; }

private:
    std::vector<InputTimelineEvent> events_;
    bool ok_ = true;
};

}  // namespace engine
