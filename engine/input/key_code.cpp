/*
 * Converts keys to names and back through one table indexed by the enumerator's value.
 */
#include "engine/input/key_code.h"

#include <array>

namespace engine {
namespace {

// Only its position ties a name to its key, so the order must follow KeyCode. A key added to the
// enum without a name here shifts the names after it and leaves the last slot empty.
constexpr std::array<std::string_view, KeyCodeCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // A value outside the enum gives an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
