#pragma once
// The action interface: every call of Execute returns a fresh routine that runs the action from progress 0
// with the values the action holds at that moment. The routine is started on the routine host.
#include "engine/core/routine.h"

namespace studio {

class IHalvexOperation {
public:
    virtual ~IHalvexOperation() = default;
    virtual engine::Routine Execute() = 0;

protected:
    IHalvexOperation() = default;
    IHalvexOperation(const IHalvexOperation&) = default;
    IHalvexOperation& operator=(const IHalvexOperation&) = default;
};

}  // namespace studio
