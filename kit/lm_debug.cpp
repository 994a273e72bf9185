/*
 * Writes information log lines wrapped in colour tags; the float overload gets its tag from Hex,
 * which leaves the fourth component out.
 */
#include "kit/lm_debug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log/log.h"

namespace kit {

std::string LMDebug::Hex(const std::array<float, 4>& color) {
    // Clamping keeps each channel at two hex digits, so six digits and the terminator fit the
    // buffer. For example, 0.5 gives 127.5, which rounds to 128 and prints as 80.
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(color[0]), byte(color[1]), byte(color[2]));
    return buffer;
}

void LMDebug::Log(std::string_view text, const std::array<float, 4>& color) {
    engine::Log::Info("<color=#" + Hex(color) + ">" + std::string(text) + "</color>");
}

void LMDebug::Log(std::string_view text, std::string_view color) {
    engine::Log::Info("<color=" + std::string(color) + ">" + std::string(text) + "</color>");
}

void LMDebug::AssertionLog(bool result, std::string_view text) {
    if (result)
        engine::Log::Info("<color=green>" + std::string(text) + " : OK!</color>\n");
    else
        engine::Log::Info(std::string(text) + " : NOK!");
}

}  // namespace kit
