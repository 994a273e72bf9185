#pragma once
// Skeletal animation state, without any skeleton: named parameters, the current state and its time, and clip
// events that call handlers on the animator's object. Every call is recorded.
//
// Parameters are bool, float, int or trigger; a parameter takes its type from the first call that sets it, and
// a later call of another type is ignored with a warning. Reading an unknown parameter gives false / 0.
//
// The animation phase (AnimationSystem, after routines and before late frame) steps each animator that is
// enabled on an active object, in this order:
//   1. parameters are applied: the first design-set transition whose source matches the current state (an
//      empty source matches any other state) and whose conditions all hold enters its target state; then every
//      trigger is consumed, whether a transition used it or not;
//   2. the state's time advances by the scaled frame time times `speed` (a negative speed holds it); a looping
//      clip wraps at its length, a clip that does not loop stops at its length, a state without a clip runs on;
//   3. clip events of the current state whose time has been reached fire once per pass of the clip, in time
//      order, through AnimationEventReceiver on the components of this object (animation_event_receiver.h).
//      A handler that changes the state or destroys the animator ends the step.
// A disabled animator keeps its state, its time and its pending triggers.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/call_log.h"
#include "engine/core/component.h"

namespace engine {

// A clip played by the state of the same name.
struct AnimatorClip {
    std::string name;
    float length = 0;  // seconds; 0 = no length (the state runs on)
    bool loop = false;
};

// Calls the handler `handler` when the state `state` reaches `time` seconds.
struct AnimationClipEvent {
    std::string state;
    float time = 0;
    std::string handler;
};

struct AnimatorCondition {
    // If / IfNot: a bool is true / false, or a trigger is set / not set. Greater / Less: a float or int
    // compared with the threshold. Equals / NotEqual: an int compared with the threshold.
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any other state
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    // Loops of a clip handled in one step at most; a longer step skips the surplus passes.
    static constexpr int kMaxPassesPerStep = 16;

    // Design data.
    std::string defaultState;  // entered when the animator wakes
    std::vector<AnimatorClip> clips;
    std::vector<AnimationClipEvent> events;
    std::vector<AnimatorTransition> transitions;
    float speed = 1.0f;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Enters the state from its start; a state that is already current keeps running.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return stateTime_; }
    // The length of the first clip of that name; -1 when there is none.
    float ClipLength(std::string_view clipName) const;

    // "SetBool(IsMoving, true)", "SetFloat(Blend, 0.5)", "SetInteger(Combo, 2)", "SetTrigger(Shoot)",
    // "ResetTrigger(Shoot)", "Play(Hit)", in call order.
    std::vector<std::string> Calls() const { return calls_.Lines(); }
    const CallLog& CallRecord() const { return calls_; }
    // "<state>:<handler>" for every clip event fired.
    std::vector<std::string> FiredEvents() const { return fired_.Lines(); }

    // One animation step of `deltaTime` scaled seconds (see the class comment).
    void Advance(float deltaTime);

    // Animators enabled on active objects, in the order they were enabled; the animation system steps these.
    static const std::vector<Ref<Animator>>& ActiveAnimators();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Type { Bool, Float, Int, Trigger };
    struct Parameter {
        Type type = Type::Bool;
        bool b = false;
        float f = 0;
        int i = 0;
    };

    Parameter* Writable(std::string_view name, Type type, std::string_view call);
    const Parameter* Find(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    void ApplyParameters();
    void EnterState(std::string_view state);
    const AnimatorClip* CurrentClip() const;
    // Fires the pending events of this pass up to `limit` seconds; false when the step must end.
    bool FireDue(float limit);
    void Dispatch(const std::string& handler);

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::string state_;
    float stateTime_ = 0;
    uint64_t stateSerial_ = 0;  // changes on every state entry
    std::vector<bool> firedThisPass_;
    std::set<std::string, std::less<>> reportedHandlers_;
    CallLog calls_;
    CallLog fired_;
};

}  // namespace engine
