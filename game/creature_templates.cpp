/*
 * Builds the creatures and their projectile in code and registers them as templates. The three
 * creatures come from one builder, which takes a name and a behavior; these decide the mesh names,
 * the attack event and the projectile. The builder first adds the components to the root, lets
 * helpers create the child objects and list them in those components, and finally hands the pieces
 * to the controller. Other code gets the template to spawn from CreatureTemplateName.
 */
#include "game/creature_templates.h"

#include <string>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/world/layers.h"
#include "core/creatures/projectile.h"
#include "core/props/off_screen_optimizer.h"
#include "core/player/skin_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"

namespace game {

namespace {

using engine::SceneObject;
using gameplay::eEnnemy::EnemyBehavior;

constexpr int kLootSlots = 3;
constexpr float kRollRotationSpeed = 360.0f;
constexpr float kAttackClipLength = 1.0f;
// Must stay below kAttackClipLength to fall inside the clip; 0.5 of 1.0 puts the hit halfway
// through.
constexpr float kAttackHitTime = 0.5f;

// Walk by default; Run, Catched and Attack follow the controller's three flags, the attack flag first.
void SetUpAnimator(engine::Animator& animator, bool attacks) {
    using Mode = engine::AnimatorCondition::Mode;
    // The parameter names are taken from the controller's constants, so renaming a flag there
    // cannot leave the conditions behind.
    const std::string running(gameplay::EnemyController::kIsRunning);
    const std::string catched(gameplay::EnemyController::kIsCatched);
    const std::string attacking(gameplay::EnemyController::kIsAttacking);
    animator.defaultState = "Walk";
    animator.clips = {{"Walk", 1.0f, true}, {"Run", 0.6f, true}, {"Catched", 1.0f, true},
                      {"Attack", kAttackClipLength, true}};
    // Clip and transition exist for passive creatures too, but without the event their Attack clip
    // would not call the hit.
    if (attacks) animator.events = {{"Attack", kAttackHitTime, std::string(gameplay::EnemyController::kAttackEvent)}};
    // The conditions exclude each other, so exactly one row holds for any mix of flags and their
    // order does not matter. A creature both running and catched, but not attacking, matches
    // Catched alone, because Run demands that catched is off. A new state needs its flag negated
    // in the rows it outranks.
    animator.transitions = {
        {"", "Attack", {{attacking, Mode::If, 0}}},
        {"", "Catched", {{catched, Mode::If, 0}, {attacking, Mode::IfNot, 0}}},
        {"", "Run", {{running, Mode::If, 0}, {catched, Mode::IfNot, 0}, {attacking, Mode::IfNot, 0}}},
        {"", "Walk", {{running, Mode::IfNot, 0}, {catched, Mode::IfNot, 0}, {attacking, Mode::IfNot, 0}}},
    };
}

void AddSkins(gameplay::SkinController& skins, SceneObject* root, std::string_view kind) {
    SceneObject* body = CreateChild("Body", root);
    for (std::size_t i = 0; i < gameplay::EnumCount<gameplay::eEnnemy::EnemySkin>(); ++i) {
        const auto skin = static_cast<gameplay::eEnnemy::EnemySkin>(i);
        SceneObject* object = CreateChild(std::string(gameplay::EnumName(skin)), body);
        // The mesh is named after the template and the skin, joined by an underscore, so renaming
        // a template also changes the meshes it asks for.
        object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMeshName(std::string(kind) + "_" +
                                                                                std::string(gameplay::EnumName(skin)));
        // The skins exist side by side and Skin1 alone starts active; changing skin means toggling
        // objects, not loading a mesh.
        object->SetActive(skin == gameplay::eEnnemy::EnemySkin::Skin1);
        skins.Skins.push_back({skin, {object}});
    }
    SceneObject* effects = CreateChild("Fx", root);
    // Starts at 1 and so skips the first FxType, which gets no object. Fx[0] therefore holds the
    // type with value 1: search the list by type, not by index.
    for (std::size_t i = 1; i < gameplay::EnumCount<gameplay::eEnnemy::FxType>(); ++i) {
        const auto type = static_cast<gameplay::eEnnemy::FxType>(i);
        SceneObject* object = CreateChild(std::string(gameplay::EnumName(type)), effects);
        object->AddComponent<engine::ParticleSystem>();
        object->SetActive(false);
        skins.Fx.push_back({type, object});
    }
}

void AddHealthCanvas(gameplay::EnemyPropertysController& properties, SceneObject* root) {
    SceneObject* canvas = CreateChild("HealthCanvas", root, {0, 2.2f, 0});
    canvas->AddComponent<engine::Canvas>()->SetPixelSize({200, 60});
    SceneObject* panel = CreateChild("Panel", canvas);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Hidden through alpha, not by deactivation, so the bar and texts below stay active and can be
    // updated while unseen.
    group->SetAlpha(0);
    properties.canvasGroup = group;

    auto* slider = CreateChild("HealthBar", panel)->AddComponent<engine::Slider>();
    // The maximum is set before the value: a slider that clamps to its range would otherwise cut
    // 100 down to its old maximum.
    slider->SetMaxValue(100);
    slider->SetValue(100);
    properties.healthSlider = slider;
    auto* text = CreateChild("HealthText", panel)->AddComponent<engine::Text>();
    // Matches the full bar of 100 out of 100 set above.
    text->SetText("100%");
    properties.healthText = text;

    SceneObject* loot = CreateChild("Loot", panel);
    for (int i = 0; i < kLootSlots; ++i) {
        SceneObject* slot = CreateChild("Loot" + std::to_string(i), loot);
        CreateChild("Icon", slot)->AddComponent<engine::Image>();
        CreateChild("Amount", slot)->AddComponent<engine::Text>();
        // Slots begin hidden, so a creature with one kind of loot need not show three.
        slot->SetActive(false);
        properties.ResourcesUI.emplace_back(slot);
    }
}

SceneObject* BuildCreature(std::string_view name, EnemyBehavior behavior) {
    SceneObject* root = SceneObject::Create(std::string(name));
    root->SetTag(std::string(gameplay::Tags::Enemy));
    // The spider's CatchRange is given a mask of this layer alone, so the creature can be found
    // through it.
    root->SetLayer(gameplay::Layers::Enemy);

    // What the catch range, the roll range and the mini-bots see; creatures never block the spider.
    AddSphere(*root, 0.5f, {0, 0.5f, 0}, true);

    auto* animator = root->AddComponent<engine::Animator>();
    // Both ranged and melee creatures get the attack event; passive ones do not.
    SetUpAnimator(*animator, behavior != EnemyBehavior::Passive);
    auto* skins = root->AddComponent<gameplay::SkinController>();
    auto* properties = root->AddComponent<gameplay::EnemyPropertysController>();
    auto* controller = root->AddComponent<gameplay::EnemyController>();

    // The template name doubles as the prefix of the skin meshes.
    AddSkins(*skins, root, name);

    SceneObject* cover = CreateChild("SilkCover", root);
    auto* coverMesh = cover->AddComponent<engine::SkinnedMeshRenderer>();
    coverMesh->SetSharedMeshName("silk_cover");
    // The cover starts switched off, as does the catch silk below: a fresh creature is not
    // wrapped.
    cover->SetActive(false);
    SceneObject* catchSilk = CreateChild("CatchSilk", root, {0, 0.5f, 0});
    catchSilk->SetActive(false);
    SceneObject* shadow = CreateChild("Shadow", root, {0, 0.02f, 0});
    shadow->AddComponent<engine::SpriteRenderer>()->SetSprite("blob_shadow");
    auto* rollEffect = CreateChild("RollEffect", root)->AddComponent<engine::ParticleSystem>();
    SceneObject* effectPos1 = CreateChild("EffectPos1", root, {0, 1.0f, 0});
    SceneObject* effectPos2 = CreateChild("EffectPos2", root, {0, 0.1f, 0});

    AddHealthCanvas(*properties, root);

    // These fields are filled after AddComponent has returned, so nothing the controller does
    // while being added may count on them. A new child piece needs a line here as well, or the
    // controller will not know it.
    controller->enemyAnimator = animator;
    controller->silkCoverMesh = coverMesh;
    controller->silkCoverTransform = cover;
    controller->Shadow = shadow;
    controller->rollEffect = rollEffect;
    controller->effectPos1 = effectPos1;
    controller->effectPos2 = effectPos2;
    controller->catchSilk = catchSilk;
    controller->rollRotationSpeed = kRollRotationSpeed;
    controller->enemyBehavior = behavior;
    controller->skinController = skins;
    controller->enemyPropertyController = properties;
    // Stored by name, so the projectile template may be registered after the creature. Melee
    // creatures attack too but are given no projectile.
    if (behavior == EnemyBehavior::Ranged) controller->projectilePrefab = std::string(kCreatureProjectileTemplate);
    // Off screen the creature stops, hides its skin and shadow and leaves the physics queries.
    auto* culler = root->AddComponent<gameplay::OffScreenOptimizer>();
    culler->type = gameplay::OffScreenOptimizer::ElementType::Enemy;
    culler->ObjectToOptimise.emplace_back(shadow);
    return root;
}

SceneObject* BuildProjectile() {
    SceneObject* root = SceneObject::Create(std::string(kCreatureProjectileTemplate));
    root->SetTag(std::string(gameplay::Tags::Bullet));
    // Half the radius of a creature's sphere, and a trigger as well, so a hit is reported without
    // a physical push.
    AddSphere(*root, 0.25f, {0, 0, 0}, true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Without this the body would fall on its way instead of keeping its height.
    body->SetUseGravity(false);
    root->AddComponent<gameplay::Projectile>();
    return root;
}

// The lambda copies the string_view, not the characters, so `name` must refer to text that
// outlives the registration. The template name constants do; a temporary string would not.
void RegisterCreature(engine::TemplateRegistry& templates, std::string_view name, EnemyBehavior behavior) {
    templates.Register(std::string(name), {std::string(name), {1, 1, 1}},
                       [name, behavior] { return BuildCreature(name, behavior); });
}

}  // namespace

std::string_view CreatureTemplateName(EnemyBehavior behavior) {
    switch (behavior) {
        case EnemyBehavior::Ranged: return kRangedCreatureTemplate;
        case EnemyBehavior::Melee: return kMeleeCreatureTemplate;
        // Leaves the switch for the return below, which also covers a value outside the enum, so
        // every path yields a name.
        case EnemyBehavior::Passive: break;
    }
    return kPassiveCreatureTemplate;
}

// The order of these calls is free, since creatures refer to the projectile by name.
void RegisterCreatureTemplates(engine::TemplateRegistry& templates) {
    RegisterCreature(templates, kPassiveCreatureTemplate, EnemyBehavior::Passive);
    RegisterCreature(templates, kRangedCreatureTemplate, EnemyBehavior::Ranged);
    RegisterCreature(templates, kMeleeCreatureTemplate, EnemyBehavior::Melee);
    templates.Register(std::string(kCreatureProjectileTemplate), {std::string(kCreatureProjectileTemplate), {1, 1, 1}},
                       BuildProjectile);
}

}  // namespace game
