/*
 * Tests the ease first, then stores it or the linear one.
 */
#include "library/halvex_operation.h"

#include "library/easing.h"

namespace studio {

HalvexOperation::HalvexOperation(EaseMethod ease)
    : easeMethod(ease ? std::move(ease) : EaseMethod(&Easing::EaseLinear)) {}

}  // namespace studio
