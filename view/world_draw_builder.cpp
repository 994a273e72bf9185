/*
 * Turns the loaded scenes into a flat list of meshes, lines and points, together with the light,
 * fog, sky and camera they are seen with. Build fills in the frame's settings, then Visit walks
 * every root depth first, passing a Context down so that parts of the player or of a mini bot are
 * drawn differently from the rest. An object is shown by its renderers where it has them,
 * otherwise by spider parts or by its colliders' shapes. All output goes through list_, which is
 * set only while Build runs, so the drawing methods cannot be used outside it.
 */
#include "view/world_draw_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/leg_animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "view/world_look.h"

namespace view {
namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::SceneObject;
using engine::Vector3;

constexpr Color kSilkWhite{0.96f, 0.96f, 0.98f, 0.92f};
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.30f};
constexpr Color kArrow{1.0f, 0.86f, 0.15f, 1.0f};
constexpr Color kPickUp{1.0f, 0.35f, 0.85f, 1.0f};
constexpr Color kMiniBot{0.25f, 0.80f, 0.80f, 1.0f};
constexpr Color kLeg{0.12f, 0.11f, 0.13f, 1.0f};
constexpr Color kBarBack{0.10f, 0.10f, 0.10f, 0.85f};
constexpr Color kHealthFill{0.30f, 0.90f, 0.30f, 1.0f};
constexpr Color kCargoFill{0.95f, 0.80f, 0.20f, 1.0f};
constexpr Color kSpark{1.0f, 0.95f, 0.60f, 1.0f};
// Measured in the collider's local units, so the object's scale applies to it as well.
constexpr float kPadLift = 0.03f;
constexpr float kOutlineWidth = 0.12f;

// Composed from world position, rotation and lossy scale, so a skew caused by rotated children of
// unevenly scaled parents does not appear in the drawn shape.
Matrix4x4 WorldMatrix(const engine::Transform& t) { return Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale()); }

WorldFog::Mode FogModeOf(const engine::RenderSettings& settings) {
    if (!settings.fog) return WorldFog::Mode::None;
    switch (settings.fogMode) {
        case engine::FogMode::Linear: return WorldFog::Mode::Linear;
        case engine::FogMode::Exponential: return WorldFog::Mode::Exponential;
        case engine::FogMode::ExponentialSquared: return WorldFog::Mode::ExponentialSquared;
    }
    // Reached only by a value outside the three cases above; such fog counts as off.
    return WorldFog::Mode::None;
}

// The renderer's main colour when its material sets one; `fallback` otherwise.
Color MaterialColor(const engine::Renderer& renderer, Color fallback) {
    const std::shared_ptr<engine::Material> material = renderer.SharedMaterial();
    // A missing material and a material without a main colour both end in the fallback.
    if (material && material->HasColor(engine::Material::kMainColor)) return material->GetColor();
    return fallback;
}

// The first collider on the object or, failing that, on its nearest ancestor that has one.
const engine::Collider* NearestCollider(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const auto* collider = o->GetComponent<engine::Collider>()) return collider;
    return nullptr;
}

// A collider's shape, in the frame of its object's node.
struct ColliderBody {
    BodyShape shape = BodyShape::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};
};
ColliderBody BodyOf(const engine::Collider& collider) {
    // Sizes are full extents, not half extents: a sphere of radius 0.5 gives {1, 1, 1}, which
    // AddShape uses directly as the scale of a unit shape.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider))
        return {BodyShape::Box, box->Center(), box->Size()};
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        const float d = sphere->Radius() * 2.0f;
        return {BodyShape::Sphere, sphere->Center(), {d, d, d}};
    }
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        const float d = capsule->Radius() * 2.0f;
        // A capsule is never shorter than its own diameter: radius 0.5 with height 0.6 gives h =
        // 1, which AddShape then draws as a plain ball.
        const float h = std::max(capsule->Height(), d);
        switch (capsule->Direction()) {
            case engine::CapsuleAxis::X: return {BodyShape::Capsule, capsule->Center(), {h, d, d}};
            case engine::CapsuleAxis::Y: return {BodyShape::Capsule, capsule->Center(), {d, h, d}};
            case engine::CapsuleAxis::Z: return {BodyShape::Capsule, capsule->Center(), {d, d, h}};
        }
    }
    // Any other kind of collider is shown as a unit box at its centre, so it still has a visible
    // place.
    return {BodyShape::Box, collider.Center(), {1, 1, 1}};
}

// A small stable number per object and index, for particle places.
float Hash01(const void* object, int index) {
    // The address is part of the input, so two objects get different patterns, and an object keeps
    // its own from frame to frame but not from run to run.
    auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) * 0x9E3779B97F4A7C15ull +
             static_cast<std::uint64_t>(index) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    // The low 24 bits fit a float exactly; the result runs from 0 to 1, both included.
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

void WorldDrawBuilder::Build(engine::Engine& engine, WorldDrawList& list) {
    list.Clear();
    list_ = &list;
    time_ = engine.Time().time;
    // Cleared for each build, so that Visit takes the first enabled directional light it meets. If
    // there is none, the default light set on the next line stays.
    haveLight_ = false;
    list.light = WorldLight{};

    const engine::RenderSettings& settings = engine.Services().Get<engine::RenderSettings>();
    list.ambient = settings.ambientLight * settings.ambientIntensity;
    // The intensity is meant to change brightness only, so alpha is put back to 1 after the
    // multiplication.
    list.ambient.a = 1.0f;
    list.fog.mode = FogModeOf(settings);
    list.fog.color = settings.fogColor;
    list.fog.density = settings.fogDensity;
    list.fog.start = settings.fogStartDistance;
    list.fog.end = settings.fogEndDistance;
    // Starts again from the default, so that a colour from an earlier build cannot linger in a
    // reused list. The skybox's main colour comes first, then the fog colour, then this default.
    list.skyColor = WorldDrawList{}.skyColor;
    if (settings.skybox && settings.skybox->HasColor(engine::Material::kMainColor))
        list.skyColor = settings.skybox->GetColor();
    else if (settings.fog)
        list.skyColor = settings.fogColor;
    list.skyColor.a = 1.0f;

    if (const engine::Camera* camera = engine::Camera::Main()) {
        list.hasCamera = true;
        list.view = camera->WorldToCameraMatrix();
        list.projection = camera->ProjectionMatrix();
        list.cameraPosition = camera->GetTransform().Position();
        // Must be known before the scenes are walked, because DrawBar turns its bars towards the
        // camera with it.
        cameraRight_ = camera->GetTransform().Right();
    }
    // Each root starts with a fresh Context, so the player flag of one tree never reaches another.
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        for (SceneObject* root : scene->Roots()) Visit(*root, Context{});
    // The list belongs to the caller; dropping the pointer keeps the builder from holding on to it
    // after the call.
    list_ = nullptr;
}

// The context is taken by value: flags set here reach the object's descendants but not its
// siblings. An inactive object ends its whole branch, children and lights included.
void WorldDrawBuilder::Visit(SceneObject& object, Context context) {
    if (!object.ActiveInHierarchy()) return;
    // The screen's canvases belong to the interface pass; a canvas in the world shows its bars here.
    if (const auto* canvas = object.GetComponent<engine::Canvas>()) {
        // Sliders are gathered from the canvas's whole subtree at once, which is why the walk can
        // stop here without losing any bars.
        if (canvas->InWorld())
            for (const engine::Slider* slider : object.GetComponentsInChildren<engine::Slider>()) DrawBar(*slider);
        return;
    }
    // The flags are set before anything is drawn, so the tagged object itself already counts as
    // part of the player or mini bot.
    if (object.CompareTag("Player")) context.underPlayer = true;
    if (object.CompareTag("MiniBot")) {
        context.underMiniBot = true;
        // Added on top of whatever the object's renderers draw. With its centre at 0.45 and a
        // height of 0.7, the ball spans 0.1 to 0.8 above the origin.
        AddShape(BodyShape::Sphere, WorldMatrix(object.GetTransform()), {0, 0.45f, 0}, {0.9f, 0.7f, 0.9f}, kMiniBot,
                 object);
    }

    // Covers sliders that sit in a mini bot's tree outside a canvas. Those under a canvas never
    // get here, because the branch returned above, so no bar is drawn twice.
    if (context.underMiniBot)
        if (const auto* gauge = object.GetComponent<engine::Slider>()) DrawBar(*gauge);
    if (!DrawRenderers(object, context)) {
        if (context.underPlayer)
            DrawSpiderPart(object);
        if (!context.underPlayer && !context.underMiniBot) DrawColliders(object);
    }
    for (const engine::Light* light : object.GetComponents<engine::Light>()) {
        // The first match in walk order wins, so with several directional lights the order of the
        // scenes and their objects decides which one lights the frame.
        if (haveLight_ || !light->Enabled() || light->Type() != engine::LightType::Directional) continue;
        haveLight_ = true;
        list_->light = {light->GetTransform().Forward(), light->GetColor(), light->Intensity()};
    }
    for (engine::Transform* child : object.GetTransform().Children()) Visit(child->Owner(), context);
}

// Returns whether a renderer spoke for the object, not whether anything was added: a line with one
// point or a sprite without a name adds nothing, yet still keeps Visit from falling back to
// colliders. Particle systems do not count, so an object with only particles keeps its collider
// shape.
bool WorldDrawBuilder::DrawRenderers(SceneObject& object, const Context& context) {
    bool drew = false;
    const Matrix4x4 frame = WorldMatrix(object.GetTransform());
    for (const auto& component : object.Components()) {
        engine::Component* c = component.get();
        // A disabled renderer does not set `drew`, so an object whose renderers are all disabled
        // takes the fallback in Visit.
        if (!c->Enabled()) continue;
        if (auto* line = dynamic_cast<engine::LineRenderer*>(c)) {
            drew = true;
            const std::vector<Vector3>& points = line->Positions();
            const std::size_t n = points.size();
            if (n < 2) continue;
            // Four points make three segments, or four when looped; the last then runs from point
            // 3 to index 4, which the modulo in `at` wraps to point 0.
            const std::size_t segments = line->Loop() ? n : n - 1;
            const float startWidth = line->StartWidth() * line->WidthMultiplier();
            const float endWidth = line->EndWidth() * line->WidthMultiplier();
            auto at = [&](std::size_t i) {
                const Vector3& p = points[i % n];
                return line->UseWorldSpace() ? p : object.GetTransform().TransformPoint(p);
            };
            for (std::size_t i = 0; i < segments; ++i) {
                const float t0 = static_cast<float>(i) / static_cast<float>(segments);
                const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
                // Colour varies along a segment, but its width is constant and taken at the
                // middle. Two segments narrowing from 1 to 0 have middles 0.25 and 0.75, hence
                // widths 0.75 and 0.25.
                const float tm = (t0 + t1) * 0.5f;
                list_->lines.push_back({at(i), at(i + 1), Color::Lerp(line->StartColor(), line->EndColor(), t0),
                                        Color::Lerp(line->StartColor(), line->EndColor(), t1),
                                        startWidth + (endWidth - startWidth) * tm});
            }
        } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(c)) {
            drew = true;
            // The collider may sit on an ancestor, and its centre and size are in that node's
            // frame. The shape therefore has to be placed with the collider's matrix, not this
            // object's; only without a collider is a unit box in the object's own frame used.
            const engine::Collider* collider = NearestCollider(object);
            const ColliderBody body = collider ? BodyOf(*collider) : ColliderBody{};
            const Matrix4x4 bodyFrame = collider ? WorldMatrix(collider->GetTransform()) : frame;
            // Creatures are scaled by the longest side alone, so they keep their proportions
            // whatever the collider's are: a 1 x 2 x 1 box gives d = 2 and a capsule look of 1.4 x
            // 2 x 1.4.
            const float d = std::max({body.size.x, body.size.y, body.size.z});
            if (const std::optional<CreatureLook> look = CreatureLookOfMesh(skinned->SharedMeshName())) {
                const Color color = MaterialColor(*skinned, look->color);
                switch (look->shape) {
                    case BodyShape::Capsule:
                        AddShape(BodyShape::Capsule, bodyFrame, body.center, {d * 0.7f, d, d * 0.7f}, color, object);
                        break;
                    case BodyShape::Box:
                        AddShape(BodyShape::Box, bodyFrame, body.center, {d * 0.85f, d * 0.8f, d * 0.85f}, color,
                                 object);
                        break;
                    default: AddShape(look->shape, bodyFrame, body.center, {d, d * 0.85f, d}, color, object); break;
                }
                // Eyes, to show where it faces.
                for (const float side : {-0.18f, 0.18f})
                    AddShape(BodyShape::Sphere, bodyFrame, body.center + Vector3(side * d, 0.15f * d, 0.4f * d),
                             Vector3(0.16f, 0.16f, 0.16f) * d, Color::White(), object);
            } else if (skinned->SharedMeshName() == "silk_cover") {
                // A little wider than d, so that the cover stands out around a body of that width.
                AddShape(BodyShape::Sphere, bodyFrame, body.center, {d * 1.1f, d * 1.0f, d * 1.1f},
                         MaterialColor(*skinned, kSilkWhite), object);
            } else {
                AddShape(body.shape, bodyFrame, body.center, body.size, MaterialColor(*skinned, SolidColor(object)),
                         object);
            }
        } else if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c)) {
            drew = true;
            const auto* filter = object.GetComponent<engine::MeshFilter>();
            // A recognised mesh name gives a unit shape that the object's own scale sizes. Failing
            // that, the collider on this same object is used, without searching ancestors as for
            // skinned meshes, and last of all a unit box.
            const std::optional<BodyShape> named = filter ? ShapeOfMeshName(filter->MeshName()) : std::nullopt;
            const Color color = MaterialColor(*mesh, SolidColor(object));
            if (named) {
                AddShape(*named, frame, {0, 0, 0}, {1, 1, 1}, color, object);
            } else if (const engine::Collider* collider = object.GetComponent<engine::Collider>()) {
                const ColliderBody body = BodyOf(*collider);
                AddShape(body.shape, frame, body.center, body.size, color, object);
            } else {
                AddShape(BodyShape::Box, frame, {0, 0, 0}, {1, 1, 1}, color, object);
            }
        } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c)) {
            drew = true;
            if (sprite->Sprite() == "blob_shadow") {
                // Under the player the shadow is skipped, but the object still counts as drawn.
                if (!context.underPlayer)
                    AddShape(BodyShape::Cylinder, frame, {0, 0, 0}, {1.1f, 0.02f, 1.1f}, kShadow, object);
            } else if (sprite->Sprite() == "guide_arrow") {
                const Color color = MaterialColor(*sprite, kArrow);
                AddShape(BodyShape::Box, frame, {0, 0, -0.15f}, {0.22f, 0.04f, 0.7f}, color, object);
                // A square plate turned by 45 degrees points a corner forward. The shaft runs from
                // z = -0.5 to 0.2, and the tip lies at 0.25 + 0.45 * 0.707, about 0.57, so the two
                // overlap and read as one arrow.
                const Matrix4x4 head = frame * Matrix4x4::Translate({0, 0, 0.25f}) *
                                       Matrix4x4::Rotate(engine::Quaternion::Euler(0, 45, 0));
                AddShape(BodyShape::Box, head, {0, 0, 0}, {0.45f, 0.04f, 0.45f}, color, object);
            } else if (!sprite->Sprite().empty()) {
                // Any other named sprite becomes a plain quad in its own colour.
                AddShape(BodyShape::Quad, frame, {0, 0, 0}, {1, 1, 1}, sprite->GetColor(), object);
            }
        } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(c)) {
            // The real particle count is used when there is one. A system that is playing but
            // reports none still shows 8 points, and a stopped, empty one shows nothing.
            const long long count = particles->ParticleCount() > 0 ? particles->ParticleCount()
                                    : particles->IsPlaying() ? 8
                                                             : 0;
            if (count > 0) DrawParticles(object, count);
        }
    }
    return drew;
}

void WorldDrawBuilder::DrawColliders(SceneObject& object) {
    for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (!collider->Enabled()) continue;
        const ColliderBody body = BodyOf(*collider);
        const Matrix4x4 frame = WorldMatrix(object.GetTransform());
        if (!collider->IsTrigger()) {
            // A solid box roof is reduced to its edges, which leaves the view into what lies below
            // it open.
            if (body.shape == BodyShape::Box && IsRoof(object)) {
                // Scaling comes last in the product so that it acts on the unit box first and
                // leaves the collider's centre unscaled.
                AddOutline(frame * Matrix4x4::Translate(body.center) * Matrix4x4::Scale(body.size),
                           SolidColor(object), kOutlineWidth);
                continue;
            }
            AddShape(body.shape, frame, body.center, body.size, SolidColor(object), object);
            continue;
        }
        // Triggers are mostly volumes that should not look solid, so only bullets, pick-ups and
        // boxes with a pad colour are shown; the rest add nothing.
        if (object.CompareTag("Bullet")) {
            AddShape(body.shape, frame, body.center, body.size, SolidColor(object), object);
        } else if (object.TemplateName() == "PowerUpPickUp") {
            AddShape(BodyShape::Sphere, frame, body.center, body.size * 0.6f, kPickUp, object);
        } else if (body.shape == BodyShape::Box) {
            if (const std::optional<Color> pad = PadColor(object)) {
                // The pad lies just above the box's lower face: centre height 1 and size 2 give 1
                // - (1 - 0.03) = 0.03. Without the lift it would coincide with a floor at that
                // level and flicker.
                const Vector3 bottom = body.center - Vector3(0, body.size.y * 0.5f - kPadLift, 0);
                AddShape(BodyShape::Quad, frame, bottom, {body.size.x, 1, body.size.z}, *pad, object);
            }
        }
    }
}

// Parts are recognised by exact object name; anything else under the player without a renderer
// stays invisible, its colliders included. Renaming one of these objects makes its part disappear.
void WorldDrawBuilder::DrawSpiderPart(SceneObject& object) {
    const std::string& name = object.Name();
    const Matrix4x4 frame = WorldMatrix(object.GetTransform());
    if (name == "Body") {
        const Color color = SpiderSkinColor(object);
        AddShape(BodyShape::Sphere, frame, {0, 0, -0.1f}, {0.9f, 0.55f, 1.0f}, color, object);
        // The front is +z: the head reaches from 0.275 to 0.725, and the eyes at 0.7 sit on its
        // forward end.
        AddShape(BodyShape::Sphere, frame, {0, 0.02f, 0.5f}, {0.5f, 0.4f, 0.45f}, color, object);
        for (const float side : {-0.1f, 0.1f})
            AddShape(BodyShape::Sphere, frame, {side, 0.12f, 0.7f}, {0.1f, 0.1f, 0.1f}, Color(0.9f, 0.1f, 0.1f, 1),
                     object);
    } else if (name == "Crown") {
        AddShape(BodyShape::Cylinder, frame, {0, 0, 0}, {0.8f, 0.5f, 0.8f}, SpiderSkinColor(object), object);
    } else if (name == "Legs") {
        DrawLegs(object);
    }
}

void WorldDrawBuilder::DrawLegs(SceneObject& legsPart) {
    auto* legs = legsPart.GetComponentInParent<engine::LegAnimator>();
    // Without an animator on the part or above it, the number of legs is unknown and none are
    // drawn.
    if (!legs) return;
    const engine::Transform& node = legsPart.GetTransform();
    const Vector3 scale = node.LossyScale();
    const int count = legs->LegCount();
    for (int i = 0; i < count; ++i) {
        // Four legs a side, spread from front to back.
        const int perSide = std::max(count / 2, 1);
        const float side = i < perSide ? -1.0f : 1.0f;
        // Centres the legs of a side around 0: four of them give -0.375, -0.125, 0.125 and 0.375.
        // The sign is flipped below, so the first leg of each side is the foremost.
        const float along = (static_cast<float>(i % perSide) + 0.5f) / static_cast<float>(perSide) - 0.5f;
        const Vector3 hipLocal{side * 0.25f, 0.2f, -along * 0.7f};
        const Vector3 footRest{side * 0.95f, -0.1f, -along * 1.6f};
        const Vector3 hip = node.TransformPoint(hipLocal);
        // An overridden leg's target is used untransformed, as a world position, while the resting
        // foot follows the node.
        Vector3 foot = legs->IsLegOverridden(i) ? legs->LegTarget(i) : node.TransformPoint(footRest);
        // Halfway between hip and foot, then raised along the node's up axis so the leg bends.
        // These points are already in world space, so the lift has to be scaled by hand.
        const Vector3 knee = (hip + foot) * 0.5f + node.Up() * (0.35f * scale.y);
        // The floor on the scale keeps the lines at least 0.007 wide when the part is shrunk to
        // almost nothing.
        const float width = 0.07f * std::max(scale.x, 0.1f);
        list_->lines.push_back({hip, knee, kLeg, kLeg, width});
        list_->lines.push_back({knee, foot, kLeg, kLeg, width});
    }
}

void WorldDrawBuilder::DrawBar(const engine::Slider& slider) {
    SceneObject& owner = *slider.Owner();
    // Group alpha only switches a bar off at 0; values in between do not fade it.
    if (engine::CanvasGroup::AlphaOf(owner) <= 0.0f) return;
    const bool health = owner.Name() == "HealthBar";
    const Vector3 at = owner.GetTransform().Position();
    const Vector3 right = cameraRight_;
    // World up rather than the camera's, so bars stay upright when the camera is tilted.
    const Vector3 up{0, 1, 0};
    // Points away from the camera, which is why the fill is moved by minus forward to come in
    // front.
    const Vector3 forward = Vector3::Cross(right, up);
    // A flat bar facing the camera; the fill sits a little in front of its background.
    auto bar = [&](Vector3 center, float width, Color color) {
        // The columns are the box's scaled axes and its position: `width` across, 0.14 high and
        // 0.05 deep.
        const Matrix4x4 m = Matrix4x4::FromColumns(engine::Vector4(right * width, 0), engine::Vector4(up * 0.14f, 0),
                                                   engine::Vector4(forward * 0.05f, 0), engine::Vector4(center, 1));
        AddMesh(MeshKind::Box, m, color, owner);
    };
    constexpr float kWidth = 1.2f;
    const float fill = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    bar(at, kWidth, kBarBack);
    // The fill keeps its left end on the background's. At 0.25 it is 0.3 wide and moves left by
    // 0.75 * 1.2 * 0.5 = 0.45, so it starts at -0.6, just like the 1.2 wide background. An empty
    // bar adds no zero-width box.
    if (fill > 0)
        bar(at - right * ((1.0f - fill) * kWidth * 0.5f) - forward * 0.03f, kWidth * fill,
            health ? kHealthFill : kCargoFill);
}

void WorldDrawBuilder::DrawParticles(SceneObject& object, long long count) {
    // Caps the points for each system, however many particles it reports.
    constexpr long long kMaxPoints = 24;
    const int n = static_cast<int>(std::min(count, kMaxPoints));
    const Vector3 center = object.GetTransform().Position();
    // The remainder is taken in double precision before narrowing, so the motion does not turn
    // coarse as the running time grows.
    const float t = static_cast<float>(std::fmod(time_, 1000.0));
    for (int i = 0; i < n; ++i) {
        // The index offsets 100, 200 and 300 give every point independent values for speed, radius
        // and phase; they cannot overlap while n stays at 24 or less. Speeds lie between 0.5 and
        // 1.5 radians per second.
        const float angle = Hash01(&object, i) * 6.2831853f + t * (0.5f + Hash01(&object, i + 100));
        const float radius = 0.2f + 0.5f * Hash01(&object, i + 200);
        // Each point climbs one unit in about 1.7 seconds and starts again at the bottom, its
        // alpha falling from 1 to 0.3 on the way.
        const float rise = std::fmod(t * 0.6f + Hash01(&object, i + 300), 1.0f);
        list_->points.push_back({center + Vector3(std::cos(angle) * radius, 0.2f + rise, std::sin(angle) * radius),
                                 Color(kSpark.r, kSpark.g, kSpark.b, 1.0f - rise * 0.7f), 0.15f});
    }
}

void WorldDrawBuilder::AddShape(BodyShape shape, const Matrix4x4& frame, Vector3 center, Vector3 size, Color color,
                                const SceneObject& source) {
    // The centre is applied before the size, so `size` stretches the shape about its own middle
    // and does not move it.
    const Matrix4x4 place = frame * Matrix4x4::Translate(center);
    switch (shape) {
        case BodyShape::Box: AddMesh(MeshKind::Box, place * Matrix4x4::Scale(size), color, source); return;
        case BodyShape::Sphere: AddMesh(MeshKind::Sphere, place * Matrix4x4::Scale(size), color, source); return;
        case BodyShape::Cylinder: AddMesh(MeshKind::Cylinder, place * Matrix4x4::Scale(size), color, source); return;
        case BodyShape::Quad: AddMesh(MeshKind::Quad, place * Matrix4x4::Scale(size), color, source); return;
        case BodyShape::Capsule: {
            // Along its longest axis: a cylinder between two balls of the capsule's width.
            Matrix4x4 axis;  // maps local y onto the long axis
            float length = size.y;
            float width = std::max(size.x, size.z);
            // A tie between x and z goes to x, and y stays the axis when nothing is longer. {2, 1,
            // 2} takes x with length and width both 2, which leaves a single ball.
            if (size.x > size.y && size.x >= size.z) {
                axis = Matrix4x4::Rotate(engine::Quaternion::Euler(0, 0, 90));
                length = size.x;
                width = std::max(size.y, size.z);
            } else if (size.z > size.y && size.z > size.x) {
                axis = Matrix4x4::Rotate(engine::Quaternion::Euler(90, 0, 0));
                length = size.z;
                width = std::max(size.x, size.y);
            }
            const Matrix4x4 along = place * axis;
            // The balls take half a width at each end: size {1, 3, 1} gives a middle of 2 with
            // balls at -1 and 1, so the whole is 3 long again. The clamp keeps the length from
            // turning negative.
            const float middle = std::max(length - width, 0.0f);
            AddMesh(MeshKind::Cylinder, along * Matrix4x4::Scale({width, middle, width}), color, source);
            for (const float end : {-0.5f, 0.5f})
                AddMesh(MeshKind::Sphere,
                        along * Matrix4x4::Translate({0, end * middle, 0}) * Matrix4x4::Scale({width, width, width}),
                        color, source);
            return;
        }
    }
}

void WorldDrawBuilder::AddMesh(MeshKind kind, const Matrix4x4& transform, Color color, const SceneObject& source) {
    // The entry holds a plain pointer to its source, valid only as long as that object lives.
    list_->meshes.push_back({kind, transform, color, &source});
}

void WorldDrawBuilder::AddOutline(const Matrix4x4& box, Color color, float width) {
    std::array<Vector3, 8> corners;
    // The bits of the index choose the side on x, y and z: corner 5 is binary 101, so it lies at
    // +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] =
            box.MultiplyPoint3x4({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // An edge joins two corners that differ in one bit. Starting only from the corner where the
    // bit is clear gives each of the 12 edges once; corner 5, for example, adds just 5 to 7.
    for (int i = 0; i < 8; ++i)
        for (const int bit : {1, 2, 4})
            if (!(i & bit))
                list_->lines.push_back({corners[static_cast<std::size_t>(i)],
                                        corners[static_cast<std::size_t>(i | bit)], color, color, width});
}

}  // namespace view
