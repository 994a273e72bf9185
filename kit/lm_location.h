#pragma once
// Where the player is, as the country lookup answered: empty codes when it could not tell.
#include <string>

namespace kit {

struct Location {
    std::string countryCode;
    std::string regionCode;
    bool IsKnown() const { return !countryCode.empty(); }
};

}  // namespace kit
