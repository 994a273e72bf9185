#pragma once
// The earlier procedural walker of the spider, steered by the on-screen joystick (see LegWalker). The first one
// to wake is the registered instance; a later one removes itself when it wakes.
#include <string_view>

#include "periphery/legacy/leg_walker.h"
#include "library/unique_instance.h"

namespace gameplay {

class RobotController : public LegWalker {
public:
    static constexpr std::string_view kTypeName = "RobotController";

    static RobotController* Instance() { return studio::UniqueInstance<RobotController>::Get(); }

protected:
    void OnWake() override { studio::UniqueInstance<RobotController>::Register(*this); }
    std::string_view WalkerName() const override { return kTypeName; }
};

}  // namespace gameplay
