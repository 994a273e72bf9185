#pragma once
// What the kit knows of one shown ad.
#include <string>

namespace kit {

struct LMAdInfo {
    std::string AdUnitId;
    std::string Placement;
    double Revenue = 0;  // in dollars
};

}  // namespace kit
