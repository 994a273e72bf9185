#pragma once
// Level counters are 32-bit preference values: steps on them saturate instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace gameplay {

inline int32_t SaturatingAdd(int32_t value, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + std::clamp<int64_t>(delta, std::numeric_limits<int32_t>::min(),
                                                                          std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace gameplay
