/*
 * Supplies the builders for a breakable box and for the pieces that replace it, and registers both
 * under fixed names. The box refers to its broken form by name only, so the two templates can be
 * registered in either order. Both shapes are derived from the one box size, which keeps them
 * matched when it changes.
 */
#include "game/prop_templates.h"

#include <string>

#include "core/props/box.h"
#include "core/props/object_distraction.h"
#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_building.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kBoxSize = 1.2f;
constexpr float kBurstForce = 3.0f;
constexpr float kBurstSideForce = 1.5f;

SceneObject* BuildBox() {
    SceneObject* root = SceneObject::Create(std::string(kBoxTemplate));
    root->SetLayer(gameplay::Layers::Obstacle);
    root->AddComponent<engine::MeshRenderer>();
    // Raising the center by half the height, 0.6 for a size of 1.2, puts the object's origin at
    // the bottom of the box.
    AddBox(*root, Vector3(kBoxSize, kBoxSize, kBoxSize), Vector3(0, kBoxSize * 0.5f, 0), true);
    auto* box = root->AddComponent<gameplay::Box>();
    box->fractionPrefab = std::string(kBrokenBoxTemplate);
    box->force = kBurstForce;
    box->lateralForce = kBurstSideForce;
    return root;
}

SceneObject* BuildBrokenBox() {
    SceneObject* root = SceneObject::Create(std::string(kBrokenBoxTemplate));
    auto* pieces = root->AddComponent<gameplay::ObjectDistraction>();
    // A quarter of the size is half a piece's edge: 1.2 gives 0.3, so each piece is a 0.6 cube.
    // Centers at 0.3 to either side cover the box's footprint, in one layer from the ground to
    // half its height.
    const float half = kBoxSize * 0.25f;
    const Vector3 offsets[] = {{-half, half, -half}, {half, half, -half}, {-half, half, half}, {half, half, half}};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        SceneObject* piece = CreateChild("Piece" + std::to_string(i), root, offsets[i]);
        piece->AddComponent<engine::MeshRenderer>();
        AddBox(*piece, Vector3(half, half, half) * 2.0f, Vector3(0, 0, 0), false);
        auto* body = piece->AddComponent<engine::Rigidbody>();
        body->SetMass(0.5f);
        // The parent's component needs each body listed here to be able to reach the pieces.
        pieces->fractions.emplace_back(body);
    }
    return root;
}

}  // namespace

void RegisterPropTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(kBoxTemplate), {std::string(kBoxTemplate), {1, 1, 1}}, BuildBox);
    templates.Register(std::string(kBrokenBoxTemplate), {std::string(kBrokenBoxTemplate), {1, 1, 1}}, BuildBrokenBox);
}

}  // namespace game
