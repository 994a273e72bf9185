#pragma once
// Base of the tween actions: the ease function that maps linear progress to eased progress.
#include <functional>

namespace studio {

class HalvexOperation {
public:
    using EaseMethod = std::function<float(float)>;

    virtual ~HalvexOperation() = default;

    // An action built without an ease function gets the linear one; an empty one also eases linearly.
    EaseMethod easeMethod;

protected:
    explicit HalvexOperation(EaseMethod ease);
    HalvexOperation(const HalvexOperation&) = default;
    HalvexOperation& operator=(const HalvexOperation&) = default;

    float Ease(float x) const { return easeMethod ? easeMethod(x) : x; }
};

}  // namespace studio
