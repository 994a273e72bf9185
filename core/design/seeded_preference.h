#pragma once
// The live values of the design data sit in integer preference keys: reading a missing key first writes the
// asset's seed under it, then reads it back.
#include <cstdint>
#include <string_view>

#include "engine/storage/preferences.h"

namespace gameplay {

inline int32_t SeededInt(std::string_view key, int32_t seed) {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(key)) prefs.SetInt(key, seed);
    return prefs.GetInt(key);
}

}  // namespace gameplay
