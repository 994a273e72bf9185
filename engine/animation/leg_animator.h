#pragma once
// The procedural leg animator's state: grounded and moving flags, the desired movement direction, pelvis
// impulses, and legs taken over by game code (moved to a target) or given back to the animator. There is no
// solver: the component keeps what it was asked, and records every call, for tests and viewers.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/call_log.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

// Design data of an impulse on the pelvis (a jump, a hit).
struct PelvisImpulseSettings {
    Vector3 impulse;
    float duration = 0.5f;  // seconds
};

class LegAnimator : public Component {
public:
    static constexpr std::string_view kTypeName = "LegAnimator";
    static constexpr int kDefaultLegCount = 8;

    struct Impulse {
        Vector3 impulse;
        float duration = 0;
        float power = 1;
        float durationFactor = 1;
        bool operator==(const Impulse&) const = default;
    };

    explicit LegAnimator(int legCount = kDefaultLegCount);

    int LegCount() const { return static_cast<int>(legs_.size()); }

    // Grounded at first, as a body placed on the ground.
    bool IsGrounded() const { return grounded_; }
    void SetGrounded(bool grounded);
    bool IsMoving() const { return moving_; }
    void SetMoving(bool moving);
    // Set by the locomotion every physics step.
    Vector3 DesiredDirection() const { return desiredDirection_; }
    void SetDesiredDirection(Vector3 direction);

    void AddPelvisImpulse(Vector3 impulse);
    void AddPelvisImpulse(const PelvisImpulseSettings& settings, float power, float durationFactor);
    const std::vector<Impulse>& PelvisImpulses() const { return impulses_; }

    // Takes leg `index` (0 .. LegCount() - 1) over and reaches for `target`; an index out of range is ignored,
    // and reported once per index.
    void MoveLeg(int index, Vector3 target);
    // Gives leg `index` back to the animator.
    void RestoreLeg(int index);
    // Gives every leg back.
    void GiveLegsBack();
    bool IsLegOverridden(int index) const;
    // The target of a leg taken over; zero for a leg the animator drives.
    Vector3 LegTarget(int index) const;

    // "SetGrounded(true)", "SetMoving(false)", "SetDesiredDirection((0, 0, 1))", "AddPelvisImpulse((0, 1, 0))",
    // "MoveLeg(2, (1, 0, 0))", "RestoreLeg(2)", "GiveLegsBack()", in call order.
    std::vector<std::string> Calls() const { return calls_.Lines(); }
    const CallLog& CallRecord() const { return calls_; }

private:
    struct Leg {
        bool overridden = false;
        Vector3 target;
    };
    bool ValidLeg(int index, std::string_view call) const;

    std::vector<Leg> legs_;
    std::vector<Impulse> impulses_;
    bool grounded_ = true;
    bool moving_ = false;
    Vector3 desiredDirection_;
    CallLog calls_;
    mutable std::set<int> reportedLegs_;
};

}  // namespace engine
