#pragma once
// The kit's coloured information log: "<color=#RRGGBB>" + text + "</color>".
#include <array>
#include <string>
#include <string_view>

namespace kit {

class LMDebug {
public:
    static void Log(std::string_view text, const std::array<float, 4>& color);
    static std::string Hex(const std::array<float, 4>& color);
};

}  // namespace kit
