/*
 * Passes a component's requests on to its owner object, or to the World and the routine scheduler
 * of the current engine. Owner accessors and SetEnabled stop the process when there is no owner,
 * while component lookup then finds nothing. Enabling, routines and delayed calls go through
 * Engine::Current(), so they need a live engine.
 */
#include "engine/core/component.h"

#include "engine/core/check.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {

Component::~Component() = default;

namespace {
constexpr const char* kNoOwner =
    "the component has no owner: make components with SceneObject::AddComponent, not on their own";
}  // namespace

// The empty static list gives an ownerless component something valid to return by reference, so
// GetComponent returns null instead of aborting.
const std::vector<std::unique_ptr<Component>>& Component::OwnerComponents() const {
    static const std::vector<std::unique_ptr<Component>> kNone;
    return owner_ ? owner_->Components() : kNone;
}

Transform& Component::GetTransform() const {
    SILK_CHECK(owner_ != nullptr, kNoOwner);
    return owner_->GetTransform();
}

const std::string& Component::Name() const {
    SILK_CHECK(owner_ != nullptr, kNoOwner);
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    SILK_CHECK(owner_ != nullptr, kNoOwner);
    Engine::Current().GetWorld().SetComponentEnabled(*this, enabled);
}

// Reads enableCalled_ rather than enabled_: a component set to enabled does not count on that
// setting alone.
bool Component::IsActiveAndEnabled() const { return enableCalled_ && !IsDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is logged and dropped, and the caller gets a default handle. Invoke below
    // is less strict: it refuses only a destroyed component, not one on an inactive object.
    if (IsDestroyed() || !owner_ || !owner_->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" + (owner_ ? owner_->Name() : std::string()) +
                   "' is inactive!");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this, false); }

void Component::Invoke(std::function<void()> action, float delay, std::string name) {
    if (IsDestroyed()) return;
    Engine::Current().Routines().StartInvoke(*this, std::move(action), delay, std::move(name));
}

void Component::CancelInvoke(std::string_view name) { Engine::Current().Routines().CancelInvoke(*this, name, false); }

void Component::CancelInvoke() { Engine::Current().Routines().CancelInvoke(*this, {}, true); }

bool Component::IsInvoking(std::string_view name) const { return Engine::Current().Routines().IsInvoking(*this, name); }

}  // namespace engine
