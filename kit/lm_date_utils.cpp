/*
 * Reads stored date texts into local seconds, trying month first, then day first, then falling
 * back to the current time, so callers always get a number.
 */
#include "kit/lm_date_utils.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/text/escape.h"
#include "kit/lm_core.h"

namespace kit {

namespace {
std::optional<std::int64_t> DayFirst(std::string_view text) {
    int d, mo, y, h, mi, s;
    char tail;
    const std::string t(text);
    // The extra %c catches trailing text: a seventh field, as in "18/12/2026 09:28:50x", is
    // refused just like a missing one.
    if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &d, &mo, &y, &h, &mi, &s, &tail) != 6) return std::nullopt;
    // The invariant reader checks the fields; written month first they read the same.
    char swapped[32];
    std::snprintf(swapped, sizeof swapped, "%02d/%02d/%04d %02d:%02d:%02d", mo, d, y, h, mi, s);
    return LMCore::ParseInvariant(swapped);
}

std::int64_t LocalNow() {
    const std::int64_t utc = engine::Time::UnixMillis() / 1000;
    return utc + engine::Engine::Current().GetClock().UtcOffsetSeconds(utc);
}
}  // namespace

std::int64_t DateUtils::ConvertInvariant(std::string_view text) {
    // Month first wins when both orders would read: "05/04/2026 10:00:00" is 4 May, and only a
    // text like "18/12/2026 10:00:00" gets to the day-first reading.
    if (auto v = LMCore::ParseInvariant(text)) return *v;
    engine::Log::Warning("Current date is not stored with InvariantCulture format!");
    return ConvertSimple(text);
}

std::int64_t DateUtils::ConvertSimple(std::string_view text) {
    if (auto v = DayFirst(text)) return *v;
    engine::Log::Error("The date " + engine::QuoteOutside(text) + " cannot be read; the current time is used.");
    return LocalNow();
}

}  // namespace kit
