#pragma once
// Implemented by components that handle clip events. When the current state's time passes an event's time,
// the animator calls OnAnimationEvent(handler name) on every receiver among the components of its own object,
// enabled or not, in component order. A receiver ignores names it does not know.
//
//   class Creature : public engine::Component, public engine::AnimationEventReceiver {
//       void OnAnimationEvent(std::string_view name) override { if (name == "AttackEvent") Attack(); }
//   };
#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view handlerName) = 0;
};

}  // namespace engine
