#pragma once
// One ad as the mediation service reports it. The placement reads "default" when none was given.
#include <string>

namespace kit {

class LMAdInfo {
public:
    static constexpr const char* kDefaultPlacement = "default";

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    double Revenue = 0;  // US dollars
    std::string RevenuePrecision;

    LMAdInfo() = default;
    LMAdInfo(std::string unitId, std::string format, std::string networkName, std::string networkPlacement,
             std::string placement, std::string creativeId, double revenue, std::string revenuePrecision);

    const std::string& Placement() const { return placement_; }
    void SetPlacement(const std::string& placement) { placement_ = placement.empty() ? kDefaultPlacement : placement; }

    void Reset();
    void Set(const LMAdInfo& other) { *this = other; }
    std::string ToString() const;

private:
    std::string placement_ = kDefaultPlacement;
};

}  // namespace kit
