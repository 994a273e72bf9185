#pragma once
// The kit's coloured information log: "<color=#RRGGBB>" + text + "</color>".
#include <array>
#include <string>
#include <string_view>

namespace kit {

class LMDebug {
public:
    static void Log(std::string_view text, const std::array<float, 4>& color);
    // With a colour text ("green", "#FF0000"): "<color=" + colour + ">" + text + "</color>".
    static void Log(std::string_view text, std::string_view color);
    // "<color=green>" + text + " : OK!</color>\n" when `result`, else text + " : NOK!".
    static void AssertionLog(bool result, std::string_view text);
    static std::string Hex(const std::array<float, 4>& color);
};

}  // namespace kit
