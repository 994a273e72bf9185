/*
 * Fills, resets and prints the record of one ad. The placement goes through its setter, so an
 * empty one is stored as the default name.
 */
#include "kit/lm_ad_info.h"

#include <sstream>

namespace kit {

LMAdInfo::LMAdInfo(std::string unitId, std::string format, std::string networkName, std::string networkPlacement,
                   std::string placement, std::string creativeId, double revenue, std::string revenuePrecision)
    : AdUnitIdentifier(std::move(unitId)),
      AdFormat(std::move(format)),
      NetworkName(std::move(networkName)),
      NetworkPlacement(std::move(networkPlacement)),
      CreativeIdentifier(std::move(creativeId)),
      Revenue(revenue),
      RevenuePrecision(std::move(revenuePrecision)) {
    SetPlacement(placement);
}

// Assigning a fresh object restores the initial value of each field, including revenue 0 and the
// default placement, and covers fields added later.
void LMAdInfo::Reset() { *this = LMAdInfo(); }

std::string LMAdInfo::ToString() const {
    std::ostringstream out;
    out << "[AdInfo adUnitIdentifier: " << AdUnitIdentifier << ", adFormat: " << AdFormat << ", networkName: "
        << NetworkName << ", networkPlacement: " << NetworkPlacement << ", creativeIdentifier: " << CreativeIdentifier
        << ", placement: " << Placement() << ", revenue: " << Revenue << ", revenuePrecision: " << RevenuePrecision
        << "]";
    return out.str();
}

}  // namespace kit
