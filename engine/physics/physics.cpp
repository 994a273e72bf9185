/*
 * Answers scene queries by passing them to the current engine's simulation and turning the
 * collider ids it returns into live components. Each query goes through SyncedSystem() first, so
 * that the simulation has the latest node poses. That sync can still leave destroyed colliders in
 * the world, so every id is looked up again before it reaches the caller. The settings at the end
 * skip the sync and go straight to the system.
 */
#include "engine/physics/physics.h"

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// `query` only names the caller in the error. Callers must check for null and return their empty
// result.
PhysicsSystem* SyncedSystem(const char* query) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        Log::Error(std::string("Physics.") + query +
                   ": the engine has no PhysicsSystem; add one with Engine::AddSystem before querying");
        return nullptr;
    }
    // Brings node writes made since the last sync into the world. It returns early when no watched
    // node was written, so a collider that was destroyed without such a write is still in the
    // world afterwards.
    system->Sync();
    return system;
}

// False when the collider has left the world since the last sync (destroyed meanwhile).
bool ToHit(const PhysicsSystem& system, const ColliderHit& found, RaycastHit& hit) {
    // Looked up before anything is written, so `hit` keeps its old contents when this fails.
    Collider* collider = system.FindCollider(found.collider);
    if (!collider) return false;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    // A collider that belongs to a body reports the body's transform, which may be that of a node
    // further up; `hit.collider` still leads to the collider's own node.
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &collider->GetTransform();
    return true;
}

// Relies on `hits` being sorted nearest first. With a destroyed collider at distance 2 and a live
// one at 5, the first is passed over and the one at 5 is reported.
bool FirstHit(const PhysicsSystem& system, const std::vector<ColliderHit>& hits, RaycastHit& hit) {
    for (const ColliderHit& found : hits) {
        if (ToHit(system, found, hit)) return true;
    }
    return false;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("Raycast");
    if (!system) return false;
    // Asks for the whole list rather than the nearest hit alone, so that FirstHit() has something
    // to fall back on when the nearest collider is gone.
    return FirstHit(*system,
                    system->Simulation().RaycastAll(origin, direction, maxDistance, layerMask,
                                                    system->TriggerRule(triggers)),
                    hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("RaycastAll");
    if (!system) return {};
    std::vector<RaycastHit> hits;
    for (const ColliderHit& found : system->Simulation().RaycastAll(origin, direction, maxDistance, layerMask,
                                                                    system->TriggerRule(triggers))) {
        RaycastHit hit;
        // Skipping destroyed colliders keeps the order of the others, so the result stays nearest
        // first.
        if (ToHit(*system, found, hit)) hits.push_back(hit);
    }
    return hits;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("Linecast");
    if (!system) return false;
    // Serves as both direction and length: from (0, 0, 0) to (3, 0, 4) the cast reaches 5 units.
    // When both ends are equal the direction is zero and nothing is found.
    const Vector3 along = end - start;
    return FirstHit(*system,
                    system->Simulation().RaycastAll(start, along, along.Magnitude(), layerMask,
                                                    system->TriggerRule(triggers)),
                    hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("SphereCast");
    if (!system) return false;
    // Worked out once, so that a second cast uses the same trigger rule as the first.
    const QueryTriggers rule = system->TriggerRule(triggers);
    std::optional<ColliderHit> found =
        system->Simulation().SphereCast(origin, radius, direction, maxDistance, layerMask, rule);
    // The simulation returns a single hit here, so there is no next one to fall back on as in
    // FirstHit().
    if (found && !system->FindCollider(found->collider)) {
        // The nearest was destroyed since the last sync: take the destroyed out and cast again.
        system->SyncAll();
        // May come back empty when the destroyed collider was the only one in the way; the check
        // below covers that.
        found = system->Simulation().SphereCast(origin, radius, direction, maxDistance, layerMask, rule);
    }
    return found && ToHit(*system, *found, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem* system = SyncedSystem("OverlapSphere");
    if (!system) return {};
    std::vector<Collider*> colliders;
    for (ColliderId id :
         system->Simulation().OverlapSphere(center, radius, layerMask, system->TriggerRule(triggers))) {
        // The ids keep the order in which the world returned them; those of destroyed colliders
        // are left out, so the result holds no null pointers.
        if (Collider* collider = system->FindCollider(id)) colliders.push_back(collider);
    }
    return colliders;
}

Vector3 Physics::Gravity() {
    PhysicsSystem* system = PhysicsSystem::Current();
    // Without a system this returns the default without logging an error, unlike the setter.
    return system ? system->Gravity() : Vector3(0, -9.81f, 0);
}

// Without a system the value is dropped, not kept for one added later, so the system has to be
// added first.
void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) {
        system->SetGravity(gravity);
    } else {
        Log::Error("Physics.SetGravity: the engine has no PhysicsSystem; add one with Engine::AddSystem first");
    }
}

bool Physics::QueriesHitTriggers() {
    PhysicsSystem* system = PhysicsSystem::Current();
    // True without a system, matching the default setting.
    return !system || system->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) {
        system->SetQueriesHitTriggers(hit);
    } else {
        Log::Error("Physics.SetQueriesHitTriggers: the engine has no PhysicsSystem; add one with Engine::AddSystem "
                   "first");
    }
}

}  // namespace engine
