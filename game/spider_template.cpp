/*
 * Builds the player's spider as one root object and registers that builder under the template
 * name. The animator, leg animator and audio source are added first because the controller is then
 * handed pointers to them.
 */
#include "game/spider_template.h"

#include <string>

#include "core/world/layers.h"
#include "core/player/new_spider_controller.h"
#include "core/player/player_states.h"
#include "engine/animation/animator.h"
#include "engine/animation/leg_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "game/scene_building.h"

namespace game {

namespace {

// Runs when the registry instantiates the template, not at registration, and returns the finished
// root.
engine::SceneObject* BuildSpider() {
    engine::SceneObject* root = engine::SceneObject::Create(std::string(kSpiderTemplateName));
    root->SetTag(std::string(gameplay::Tags::Player));
    root->SetLayer(gameplay::Layers::Player);

    auto* animator = root->AddComponent<engine::Animator>();
    // The state the animator starts in.
    animator->defaultState = "Idle";
    auto* legs = root->AddComponent<engine::LegAnimator>();
    auto* steps = root->AddComponent<engine::AudioSource>();

    // The body that zones and creature attacks see, fitted to the worn skin when the skins start; the spider's
    // own casts only look at the ground layer.
    AddBox(*root, kBodySize, kBodyCenter, true);

    auto* controller = root->AddComponent<gameplay::NewSpiderController>();
    // The ground check takes a layer mask, so the layer goes through Mask() here, while SetLayer
    // above takes the layer itself.
    controller->GroundMask = gameplay::Layers::Mask(gameplay::Layers::Ground);
    // These three point at components of this same root, so they must be added before this step.
    controller->Mecanim = animator;
    controller->ToAssignHelperVars = legs;
    controller->audioS = steps;
    controller->legAudioclip = "SpiderStep";
    controller->ToJumpImpulse = {{0, -0.3f, 0}, 0.4f};
    controller->SkipSimilar = 0;

    auto* states = root->AddComponent<gameplay::PlayerStates>();
    states->DeathChainName = "Death";
    states->DeathText = "You died!";
    return root;
}

}  // namespace

void RegisterSpiderTemplate(engine::TemplateRegistry& templates) {
    // Name and unit scale describe the template; BuildSpider is passed as a function and not
    // called yet.
    templates.Register(std::string(kSpiderTemplateName), {std::string(kSpiderTemplateName), {1, 1, 1}}, BuildSpider);
}

}  // namespace game
