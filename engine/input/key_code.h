#pragma once
// Keyboard keys. Values are contiguous from 0 so that key state fits in a bit set of KeyCodeCount bits.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};

inline constexpr std::size_t KeyCodeCount = static_cast<std::size_t>(KeyCode::RightAlt) + 1;

// The enumerator's name: "A", "Alpha1", "UpArrow", "Space", "LeftShift".
std::string_view KeyCodeName(KeyCode key);
// The key of that exact name (case-sensitive, as KeyCodeName writes it); nothing for any other text.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
