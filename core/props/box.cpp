/*
 * Runs a box through a cycle of bursting and coming back. A trigger contact with an object tagged
 * player or bullet leads to Burst, which spawns the broken template, hides the box by disabling
 * its renderer and collider, and schedules Reactivate. The box's object is kept throughout, so the
 * same component can bring itself back. The destroyed flag joins the two halves: it turns further
 * contacts away until Reactivate clears it.
 */
#include "core/props/box.h"

#include "core/flow/interface_feedback.h"
#include "core/props/object_distraction.h"
#include "core/world/layers.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "library/halvex_tools.h"

namespace gameplay {

void Box::OnStart() {
    // The constants replace whatever the two fields held before: one drop, and a return after 30
    // seconds instead of the header's initial 10.
    dropAmount = kDropAmount;
    respawnDelay = kRespawnDelay;
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) mesh = renderer;
    if (auto* box = GetComponent<engine::BoxCollider>()) objectCollider = box;
}

void Box::OnTriggerEnter(engine::Collider& other) {
    if (destroyed) return;
    const engine::SceneObject* object = other.Owner();
    if (object->CompareTag(Tags::Player) || object->CompareTag(Tags::Bullet)) Burst(other);
}

void Box::Burst(engine::Collider& hitter) {
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::HeavyImpact);
    destroyed = true;
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    const engine::Vector3 position = GetTransform().Position();
    // A name the registry lacks leaves broken null; the box still hides, drops and returns, just
    // without flying pieces.
    engine::SceneObject* broken = templates.Has(fractionPrefab)
                                      ? templates.Instantiate(fractionPrefab, position, engine::Quaternion::Identity())
                                      : nullptr;
    if (dropResources) Drop();
    if (broken)
        if (auto* pieces = broken->GetComponent<ObjectDistraction>())
            pieces->Fract(hitter.GetTransform(), force, lateralForce);
    if (engine::MeshRenderer* renderer = mesh.Get()) renderer->SetEnabled(false);
    if (engine::BoxCollider* box = objectCollider.Get()) box->SetEnabled(false);
    Invoke([this] { Reactivate(); }, respawnDelay, "Reactivate");
}

void Box::Drop() {
    if (resourcesPrefab.empty()) {
        // The flag is never reset, so a box that bursts again and again logs this once.
        if (!reportedNoPickup_)
            engine::Log::Error("Box " + Owner()->Path() + " drops resources but has no pickup template; it drops "
                                                         "nothing. Give it its pickup templates.");
        reportedNoPickup_ = true;
        return;
    }
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    const engine::Vector3 position = GetTransform().Position();
    for (int32_t i = 0; i < dropAmount; ++i) {
        // Drawn anew on each pass, so with a dropAmount above 1 the same template can come up
        // twice. A name the registry lacks uses up its pass.
        const int index = engine::Random::Default().Range(0, static_cast<int>(resourcesPrefab.size()));
        const std::string& pickup = resourcesPrefab[static_cast<std::size_t>(index)];
        if (templates.Has(pickup)) templates.Instantiate(pickup, position, engine::Quaternion::Identity());
    }
}

void Box::Reactivate() {
    engine::Transform& node = GetTransform();
    studio::HalvexTools::BounceFrom0(node, node.LocalScale() * kRegrowScale, 0.2f, 0.1f);
    if (engine::MeshRenderer* renderer = mesh.Get()) renderer->SetEnabled(true);
    if (engine::BoxCollider* box = objectCollider.Get()) box->SetEnabled(true);
    destroyed = false;
}

}  // namespace gameplay
