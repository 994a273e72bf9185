#pragma once
// The walker of RobotController with a movement switch (on from its start) and ground rays that skip the
// layers named in excludedLayerNames (unknown names are ignored).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "periphery/legacy/leg_walker.h"
#include "library/unique_instance.h"

namespace gameplay {

class SpiderController : public LegWalker {
public:
    static constexpr std::string_view kTypeName = "SpiderController";

    static SpiderController* Instance() { return studio::UniqueInstance<SpiderController>::Get(); }

    bool enableMovement = false;
    std::vector<std::string> excludedLayerNames;

protected:
    void OnWake() override { studio::UniqueInstance<SpiderController>::Register(*this); }
    void OnWalkerStart() override { enableMovement = true; }
    bool Walks() const override { return enableMovement; }
    uint32_t RayMask() const override;
    std::string_view WalkerName() const override { return kTypeName; }
};

}  // namespace gameplay
