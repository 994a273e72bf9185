/*
 * Hangs a delivered body and its silk thread at a drop point of the base. A caller takes the drop
 * point transforms from Addbody and hands one of them back to ActivateBody, which finds the
 * matching record, wakes the point and the body, and starts the thread between them. ThreadOf
 * keeps the thread in the record, so a later activation of the same point reuses it.
 */
#include "core/world/base_bodys.h"

#include "core/player/silk.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace gameplay {

void BaseBodys::OnStart() {
    silkSpawnerTransform.clear();
    for (const DeadEnemy& record : deadEnemy) silkSpawnerTransform.push_back(record.silkSpawn);
}

std::vector<engine::Transform*> BaseBodys::Addbody() {
    std::vector<engine::Transform*> points;
    // A missing drop point gives a null entry instead of being left out, so index i here still
    // means deadEnemy[i]. Callers have to expect nulls.
    for (const DeadEnemy& record : deadEnemy)
        points.push_back(record.silkSpawn ? &record.silkSpawn.Get()->GetTransform() : nullptr);
    return points;
}

void BaseBodys::ActivateBody(engine::Transform& bd) {
    for (DeadEnemy& record : deadEnemy) {
        engine::SceneObject* point = record.silkSpawn.Get();
        // The match is by address: `bd` has to be the very transform Addbody returned, not a copy
        // of it.
        if (!point || &point->GetTransform() != &bd) continue;
        point->SetActive(true);
        engine::SceneObject* body = record.deadEnemy.Get();
        if (body) SetUpBody(*body);
        if (Silk* silk = ThreadOf(record)) {
            silk->Owner()->SetActive(true);
            silk->Initialize(kSilkResolution, kSilkGrowSpeed, &point->GetTransform(),
                             body ? &body->GetTransform() : nullptr);
        }
        return;
    }
    engine::Log::Error("Transform not found ");
}

Silk* BaseBodys::ThreadOf(DeadEnemy& record) {
    if (Silk* existing = record.silk.Get()) return existing;
    // Read without a null check, because ActivateBody has already skipped records without a drop
    // point.
    engine::SceneObject* point = record.silkSpawn.Get();
    engine::SceneObject* thread = engine::Engine::Current().Templates().Instantiate(
        silkPrefab, point->GetTransform().Position(), engine::Quaternion::Identity());
    if (!thread) {
        engine::Log::Error("BaseBodys on " + Owner()->Path() + ": no thread template named \"" + silkPrefab +
                           "\"; the body hangs without a thread.");
        return nullptr;
    }
    thread->GetTransform().SetParent(&GetTransform(), true);
    Silk* silk = thread->GetComponent<Silk>();
    if (!silk) {
        engine::Log::Error("BaseBodys on " + Owner()->Path() + ": the thread template \"" + silkPrefab +
                           "\" has no Silk component.");
        // Destroyed so that repeated activations do not pile up objects without a thread.
        engine::SceneObject::Destroy(thread);
        return nullptr;
    }
    record.silk = silk;
    return silk;
}

void BaseBodys::SetUpBody(engine::SceneObject& body) {
    body.SetActive(true);
    body.GetTransform().SetLocalPosition({0, engine::Random::Default().Range(kLowestBody, kHighestBody), 0});
    if (auto* spring = body.GetComponent<engine::SpringJoint>()) {
        spring->SetConnectedBody(GetComponent<engine::Rigidbody>());
        spring->SetAutoConfigureConnectedAnchor(true);
    }
    // A kinematic body ignores spring forces, so this lets the spring pull on it.
    if (auto* rigidbody = body.GetComponent<engine::Rigidbody>()) rigidbody->SetIsKinematic(false);
}

}  // namespace gameplay
