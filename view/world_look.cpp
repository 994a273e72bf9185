/*
 * Turns names, tags and templates into shapes and colours through fixed rules tried from top to
 * bottom, where the first match wins. Nothing is stored between calls, so a result depends only on
 * the name or object passed in. Lookups that may find nothing return an empty optional, while the
 * solid and skin colours end in a default and so always give an answer.
 */
#include "view/world_look.h"

#include <array>
#include <utility>

#include "engine/core/scene_object.h"

namespace view {
namespace {

using engine::Color;

// substr clamps the length, so a text shorter than the prefix compares unequal instead of failing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: for a shorter text the unsigned subtraction would wrap and
    // substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// An object without a parent gives an empty view, which matches none of the parent names tested
// below.
std::string_view ParentName(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.Parent();
    return parent ? std::string_view(parent->Name()) : std::string_view();
}

// Alpha is left alone, so darkening a colour doesn't make it see-through.
Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

}  // namespace

std::optional<BodyShape> ShapeOfMeshName(std::string_view meshName) {
    static constexpr std::array<std::pair<std::string_view, BodyShape>, 7> kNames{{
        {"Cube", BodyShape::Box},
        {"Box", BodyShape::Box},
        {"Sphere", BodyShape::Sphere},
        {"Capsule", BodyShape::Capsule},
        {"Cylinder", BodyShape::Cylinder},
        {"Quad", BodyShape::Quad},
        {"Plane", BodyShape::Quad},
    }};
    // The match is exact and case-sensitive: "Cube2" finds nothing.
    for (const auto& [name, shape] : kNames)
        if (meshName == name) return shape;
    return std::nullopt;
}

// Splits at the first underscore. "MeleeCreature_Skin3" gives a box with the factor 1 - 0.12 * 2 =
// 0.76, so red falls from 0.90 to 0.684. One digit from 1 to 9 keeps the factor at 0.04 or more;
// "Skin10" or another suffix keeps the base colour.
std::optional<CreatureLook> CreatureLookOfMesh(std::string_view meshName) {
    const std::size_t underscore = meshName.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view kind = meshName.substr(0, underscore);
    const std::string_view skin = meshName.substr(underscore + 1);
    CreatureLook look{};
    if (kind == "PassiveCreature")
        look = {BodyShape::Sphere, Color(0.42f, 0.78f, 0.30f, 1.0f)};
    else if (kind == "RangedCreature")
        look = {BodyShape::Capsule, Color(0.30f, 0.52f, 0.92f, 1.0f)};
    else if (kind == "MeleeCreature")
        look = {BodyShape::Box, Color(0.90f, 0.32f, 0.26f, 1.0f)};
    else
        return std::nullopt;
    // Later skins are darker and richer versions of the first.
    if (StartsWith(skin, "Skin") && skin.size() == 5 && skin[4] >= '1' && skin[4] <= '9')
        look.color = Scaled(look.color, 1.0f - 0.12f * static_cast<float>(skin[4] - '1'));
    return look;
}

// Name prefixes come before the template, so an object named "Floor2" made from "Box" gets the
// floor's colour.
Color SolidColor(const engine::SceneObject& object) {
    const std::string_view name = object.Name();
    if (StartsWith(name, "Floor")) return {0.56f, 0.66f, 0.42f, 1.0f};
    if (StartsWith(name, "Platform") || StartsWith(name, "Ramp")) return {0.66f, 0.62f, 0.46f, 1.0f};
    if (StartsWith(name, "ClimbWall")) return {0.52f, 0.44f, 0.36f, 1.0f};
    if (StartsWith(name, "Ceiling")) return {0.60f, 0.52f, 0.42f, 0.55f};
    if (StartsWith(name, "Wall")) return {0.62f, 0.58f, 0.54f, 1.0f};
    if (name == "GateMesh") return {0.86f, 0.30f, 0.36f, 0.85f};
    if (object.TemplateName() == "Box" || StartsWith(name, "Piece")) return {0.72f, 0.50f, 0.28f, 1.0f};
    if (object.TemplateName() == "Cocoon" || name == "Cocoon") return {0.95f, 0.94f, 0.90f, 1.0f};
    if (StartsWith(name, "DropPoint")) return {0.85f, 0.85f, 0.80f, 1.0f};
    if (object.CompareTag("Bullet")) return {0.98f, 0.55f, 0.15f, 1.0f};
    return {0.75f, 0.75f, 0.75f, 1.0f};
}

std::optional<Color> PadColor(const engine::SceneObject& object) {
    const std::string_view name = object.Name();
    const std::string_view parent = ParentName(object);
    // A "Zone" without a parent falls through to the pale suffix rule at the end.
    if (name == "Zone" && !parent.empty()) return Color(0.95f, 0.85f, 0.30f, 0.45f);  // the base
    if (name == "UpgradeZone") return Color(0.35f, 0.75f, 0.95f, 0.45f);
    if (name == "QuestZone") return Color(0.75f, 0.45f, 0.95f, 0.45f);
    // Every child that gets here receives a colour, so the suffix rule never sees it.
    if (parent == "Buildings") {
        if (StartsWith(name, "Farm")) return Color(0.55f, 0.85f, 0.40f, 0.5f);
        if (name == "Portal") return Color(0.60f, 0.35f, 0.95f, 0.5f);
        return Color(0.95f, 0.60f, 0.30f, 0.5f);
    }
    if (EndsWith(name, "Zone")) return Color(0.9f, 0.9f, 0.9f, 0.35f);
    return std::nullopt;
}

bool IsRoof(const engine::SceneObject& object) { return StartsWith(object.Name(), "Roof"); }

Color SpiderSkinColor(const engine::SceneObject& part) {
    // Tested before the parent, so a crown is gold under every skin.
    if (part.Name() == "Crown") return {0.98f, 0.80f, 0.20f, 1.0f};
    const std::string_view skin = ParentName(part);
    if (skin == "Jungle") return {0.25f, 0.55f, 0.22f, 1.0f};
    if (skin == "Lava") return {0.85f, 0.30f, 0.10f, 1.0f};
    if (skin == "Royal") return {0.45f, 0.25f, 0.70f, 1.0f};
    return {0.22f, 0.20f, 0.24f, 1.0f};
}

}  // namespace view
