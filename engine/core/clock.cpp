/*
 * Reads the real clocks: the steady clock for frame timing, which changes to the wall clock do not
 * move, and the system clock for dates.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double RealClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t RealClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t RealClock::UtcOffsetSeconds(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A failed conversion counts as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace engine
