#pragma once
// What the bodies of the world look like when the scene says no more than their shape: the colours of the
// level's surfaces, zones, creatures, the spider's skins and props, chosen by what the engine presents (the
// template an object was made from, its tag, its name and its parent's name). Materials, when an object's
// renderer has one, win over these.
#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine {
class SceneObject;
}

namespace view {

// The primitive shapes a body is drawn as; a capsule becomes a cylinder between two spheres.
enum class BodyShape { Box, Sphere, Capsule, Cylinder, Quad };

// The shape a mesh asset name stands for ("Cube", "Sphere", "Capsule", "Cylinder", "Quad", "Plane"); none for
// a name the view does not know.
std::optional<BodyShape> ShapeOfMeshName(std::string_view meshName);

// A creature's skin mesh ("PassiveCreature_Skin2"): its shape and colour by body type and skin; none for other
// names.
struct CreatureLook {
    BodyShape shape;
    engine::Color color;
};
std::optional<CreatureLook> CreatureLookOfMesh(std::string_view meshName);

// The colour of a solid body without a material: a floor, a wall, a gate, a box, a cocoon.
engine::Color SolidColor(const engine::SceneObject& object);
// A trigger box drawn as a pad on the floor (the base, its zones and the buildings); none for other triggers.
std::optional<engine::Color> PadColor(const engine::SceneObject& object);
// Whether a solid box is a roof, drawn as its outline only, so that the camera above sees through it.
bool IsRoof(const engine::SceneObject& object);
// The colour of the spider's skin worn by this part ("Body", "Crown" under "Classic", "Jungle", ...).
engine::Color SpiderSkinColor(const engine::SceneObject& part);

}  // namespace view
