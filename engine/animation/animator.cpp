/*
 * Runs a state machine whose parameter setters only store values; Advance later applies them,
 * while Play and waking enter a state at once. State entries go through EnterState, which restarts
 * the time, clears the fired flags and raises stateSerial_. FireDue compares that serial after
 * each handler, so a handler that switches state stops the old state's remaining events. Handlers
 * run in the middle of a step and may change the design lists or destroy the animator, so the
 * stepping code works on copies around each call.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/enabled_registry.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Indexed by the value of Animator::Type, so the names must keep that enum's order.
const char* TypeWithArticle(int type) {
    static constexpr const char* kNames[] = {"a bool", "a float", "an int", "a trigger"};
    return kNames[type];
}

}  // namespace

const std::vector<Ref<Animator>>& Animator::ActiveAnimators() { return EnabledRegistry<Animator>::Live(); }

void Animator::OnEnable() { EnabledRegistry<Animator>::Add(*this); }

void Animator::OnDisable() { EnabledRegistry<Animator>::Remove(*this); }

// A state entered through Play before waking is kept; the default only fills an empty one.
void Animator::OnWake() {
    if (state_.empty() && !defaultState.empty()) EnterState(defaultState);
}

// Gives null on a type mismatch, which makes the setters leave the stored value alone.
Animator::Parameter* Animator::Writable(std::string_view name, Type type, std::string_view call) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Parameter p;
        p.type = type;
        return &parameters_.emplace(std::string(name), p).first->second;
    }
    if (it->second.type != type) {
        Log::Warning("Animator on \"" + Owner()->Path() + "\": parameter \"" + std::string(name) + "\" is " +
                     TypeWithArticle(static_cast<int>(it->second.type)) + "; " + std::string(call) + " ignored");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    calls_.Add("SetBool(" + std::string(name) + ", " + (value ? "true" : "false") + ")");
    if (Parameter* p = Writable(name, Type::Bool, "SetBool")) p->b = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    calls_.Add("SetFloat(" + std::string(name) + ", " + Text(value) + ")");
    if (Parameter* p = Writable(name, Type::Float, "SetFloat")) p->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    calls_.Add("SetInteger(" + std::string(name) + ", " + std::to_string(value) + ")");
    if (Parameter* p = Writable(name, Type::Int, "SetInteger")) p->i = value;
}

void Animator::SetTrigger(std::string_view name) {
    calls_.Add("SetTrigger(" + std::string(name) + ")");
    if (Parameter* p = Writable(name, Type::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    calls_.Add("ResetTrigger(" + std::string(name) + ")");
    if (Parameter* p = Writable(name, Type::Trigger, "ResetTrigger")) p->b = false;
}

// A trigger reads as false here even while it is set; IsTriggerSet is the query for those.
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == Type::Bool && p->b;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == Type::Float ? p->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == Type::Int ? p->i : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->type == Type::Trigger && p->b;
}

void Animator::Play(std::string_view state) {
    calls_.Add("Play(" + std::string(state) + ")");
    if (state != state_) EnterState(state);
}

float Animator::ClipLength(std::string_view clipName) const {
    for (const AnimatorClip& clip : clips)
        if (clip.name == clipName) return clip.length;
    return -1.0f;
}

void Animator::EnterState(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0;
    ++stateSerial_;
    firedThisPass_.assign(events.size(), false);
}

const AnimatorClip* Animator::CurrentClip() const {
    for (const AnimatorClip& clip : clips)
        if (clip.name == state_) return &clip;
    return nullptr;
}

// A parameter that was never set fails every condition, IfNot included, although GetBool would
// report it as false. A mode that does not suit the type, such as Equals on a float, also fails.
bool Animator::Holds(const AnimatorCondition& c) const {
    const Parameter* p = Find(c.parameter);
    if (!p) return false;
    using Mode = AnimatorCondition::Mode;
    switch (p->type) {
        case Type::Bool:
        case Type::Trigger:
            return (c.mode == Mode::If && p->b) || (c.mode == Mode::IfNot && !p->b);
        case Type::Float:
            return (c.mode == Mode::Greater && p->f > c.threshold) || (c.mode == Mode::Less && p->f < c.threshold);
        case Type::Int: {
            const float v = static_cast<float>(p->i);
            return (c.mode == Mode::Greater && v > c.threshold) || (c.mode == Mode::Less && v < c.threshold) ||
                   (c.mode == Mode::Equals && v == c.threshold) || (c.mode == Mode::NotEqual && v != c.threshold);
        }
    }
    return false;
}

void Animator::ApplyParameters() {
    for (const AnimatorTransition& t : transitions) {
        // An empty source skips the current state; otherwise a condition that stays true would
        // restart the state on every step. A named source may lead back to itself and does restart
        // it.
        const bool fromMatches = t.from.empty() ? t.to != state_ : t.from == state_;
        if (!fromMatches) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        EnterState(t.to);
        // One transition per step at most: with A to B and B to C both open, C is reached on the
        // second step.
        break;
    }
    // Runs before any clip event fires, so a trigger set by a handler stays pending until the next
    // step.
    for (auto& [name, p] : parameters_)
        if (p.type == Type::Trigger) p.b = false;
}

void Animator::Advance(float deltaTime) {
    if (!IsActiveAndEnabled()) return;
    ApplyParameters();
    // The events list may have changed size since the state was entered; added entries start as
    // not fired.
    if (firedThisPass_.size() != events.size()) firedThisPass_.resize(events.size(), false);

    const float step = deltaTime * speed;
    stateTime_ += step > 0 ? step : 0.0f;  // also drops NaN
    if (const AnimatorClip* clip = CurrentClip(); clip && clip->length > 0) {
        // Copied so that the loop below need not read the clip again after a handler has run.
        const float length = clip->length;
        if (clip->loop) {
            int passes = 0;
            // Each pass fires its events up to the full length before wrapping. With length 1 and
            // time 2.2, two passes fire completely, then the final FireDue covers the first 0.2
            // seconds of the third.
            while (stateTime_ >= length) {
                // After false the animator may be destroyed, so no member may be touched.
                if (!FireDue(length)) return;
                stateTime_ -= length;
                firedThisPass_.assign(events.size(), false);
                if (++passes == kMaxPassesPerStep) {
                    // Keeps the position within the clip while dropping whole passes: length 1 and
                    // time 20.25 leave 4.25 after 16 passes, which becomes 0.25.
                    stateTime_ = std::fmod(stateTime_, length);
                    break;
                }
            }
        } else {
            // The fired flags stay set while the time rests at the end, so events there do not
            // repeat.
            stateTime_ = std::min(stateTime_, length);
        }
    }
    FireDue(stateTime_);
}

bool Animator::FireDue(float limit) {
    std::vector<size_t> due;
    for (size_t i = 0; i < events.size(); ++i)
        if (!firedThisPass_[i] && events[i].state == state_ && events[i].time <= limit) due.push_back(i);
    // Stable, so events with equal times fire in list order.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) { return events[a].time < events[b].time; });

    const Ref<Animator> self(this);
    const uint64_t serial = stateSerial_;
    for (size_t i : due) {
        // Marked before the call, so a handler that steps this animator again does not fire the
        // same event twice.
        firedThisPass_[i] = true;
        // A copy, because the handler may alter the events list while its name is still in use.
        const std::string handler = events[i].handler;
        fired_.Add(state_ + ":" + handler);
        Dispatch(handler);
        // self is tested first, so no member is read once the animator is gone. A changed list
        // size ends the step too, as the collected indices may no longer fit.
        if (!self || stateSerial_ != serial || firedThisPass_.size() != events.size()) return false;
    }
    return true;
}

// Receivers are gathered before any is called, because a handler may add or destroy components. A
// missing receiver is reported once per handler name.
void Animator::Dispatch(const std::string& handler) {
    std::vector<Ref<Component>> receivers;
    for (const auto& c : Owner()->Components())
        if (!c->IsDestroyed() && dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        if (reportedHandlers_.insert(handler).second)
            Log::Warning("Animator on \"" + Owner()->Path() + "\": no component receives the clip event \"" +
                         handler + "\"");
        return;
    }
    // Uses only locals and the caller's copy of the name, so it can go on after a handler destroys
    // this animator.
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.Get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(handler);
}

}  // namespace engine
