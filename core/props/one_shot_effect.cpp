/*
 * Creates an effect and sees to it that it carries a Destroy timer. A template that brings its own
 * Destroy keeps that delay; others get kLifetimeSeconds.
 */
#include "core/props/one_shot_effect.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "core/props/destroy.h"

namespace gameplay {

engine::SceneObject* OneShotEffect::Spawn(const std::string& templateName, const engine::Vector3& position) {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (templateName.empty() || !templates.Has(templateName)) return nullptr;
    engine::SceneObject* effect = templates.Instantiate(templateName, position, engine::Quaternion::Identity());
    if (effect && !effect->GetComponent<Destroy>()) {
        // Added to an active object, the timer starts inside this call.
        effect->SetActive(false);
        effect->AddComponent<Destroy>()->delay = kLifetimeSeconds;
        // Enabling runs Destroy::OnEnable, which now reads a delay of 2 seconds instead of the
        // initial 0.
        effect->SetActive(true);
    }
    return effect;
}

}  // namespace gameplay
