#include "library/halvex_operation.h"

#include "library/easing.h"

HalvexOperation::HalvexOperation(EaseMethod ease)
    : easeMethod(ease ? std::move(ease) : EaseMethod(&Easing::EaseLinear)) {}
