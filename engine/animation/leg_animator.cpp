/*
 * Stores what movement and game code ask of the legs and pelvis, for others to read back. Each
 * request is logged before it is checked, so a rejected leg call still appears in the record. The
 * number of leg slots is fixed at construction, and MoveLeg and RestoreLeg index them only after
 * ValidLeg accepts the number.
 */
#include "engine/animation/leg_animator.h"

#include <algorithm>
#include <sstream>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {

std::string Text(Vector3 v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// A negative count gives no legs; cast unclamped to size_t, it would ask for an enormous vector.
LegAnimator::LegAnimator(int legCount) : legs_(static_cast<size_t>(std::max(legCount, 0))) {}

void LegAnimator::SetGrounded(bool grounded) {
    calls_.Add(std::string("SetGrounded(") + (grounded ? "true" : "false") + ")");
    grounded_ = grounded;
}

void LegAnimator::SetMoving(bool moving) {
    calls_.Add(std::string("SetMoving(") + (moving ? "true" : "false") + ")");
    moving_ = moving;
}

void LegAnimator::SetDesiredDirection(Vector3 direction) {
    calls_.Add("SetDesiredDirection(" + Text(direction) + ")");
    desiredDirection_ = direction;
}

void LegAnimator::AddPelvisImpulse(Vector3 impulse) {
    calls_.Add("AddPelvisImpulse(" + Text(impulse) + ")");
    // Only the duration comes from the default settings, 0.5 seconds; power and duration factor
    // stay neutral at 1.
    impulses_.push_back({impulse, PelvisImpulseSettings{}.duration, 1.0f, 1.0f});
}

void LegAnimator::AddPelvisImpulse(const PelvisImpulseSettings& settings, float power, float durationFactor) {
    calls_.Add("AddPelvisImpulse(" + Text(settings.impulse) + ", " + Text(settings.duration) + ", " + Text(power) +
               ", " + Text(durationFactor) + ")");
    impulses_.push_back({settings.impulse, settings.duration, power, durationFactor});
}

bool LegAnimator::ValidLeg(int index, std::string_view call) const {
    if (index >= 0 && index < LegCount()) return true;
    // The set is shared by both callers, so an index reported for MoveLeg stays silent for
    // RestoreLeg.
    if (!reportedLegs_.insert(index).second) return false;
    Log::Error("LegAnimator on \"" + Owner()->Path() + "\": " + std::string(call) + " of leg " +
               std::to_string(index) + ", which is not in 0.." + std::to_string(LegCount() - 1) + "; ignored");
    return false;
}

void LegAnimator::MoveLeg(int index, Vector3 target) {
    calls_.Add("MoveLeg(" + std::to_string(index) + ", " + Text(target) + ")");
    if (!ValidLeg(index, "MoveLeg")) return;
    legs_[static_cast<size_t>(index)] = {true, target};
}

void LegAnimator::RestoreLeg(int index) {
    calls_.Add("RestoreLeg(" + std::to_string(index) + ")");
    if (!ValidLeg(index, "RestoreLeg")) return;
    legs_[static_cast<size_t>(index)] = {};
}

void LegAnimator::GiveLegsBack() {
    calls_.Add("GiveLegsBack()");
    std::fill(legs_.begin(), legs_.end(), Leg{});
}

bool LegAnimator::IsLegOverridden(int index) const {
    return index >= 0 && index < LegCount() && legs_[static_cast<size_t>(index)].overridden;
}

// Zero can also be a real target; IsLegOverridden tells the two cases apart.
Vector3 LegAnimator::LegTarget(int index) const {
    return IsLegOverridden(index) ? legs_[static_cast<size_t>(index)].target : Vector3::Zero();
}

}  // namespace engine
