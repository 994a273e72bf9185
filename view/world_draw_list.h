#pragma once
// One frame of the world as plain data, between the scene and the GPU: the camera, the light and the air, then
// every body to draw as a primitive mesh under a transform in a colour, every thread as a line segment and
// every particle as a point. WorldDrawBuilder fills it from the scene; GlWorldRenderer replays it. Only plain
// values are drawn, so a list can be checked without pixels and replayed without the scene.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace view {

// The primitive meshes, made in code once. Each is centred on its origin with an extent of 1 along every axis
// (a unit box, a sphere of diameter 1, an upright cylinder of diameter 1 and height 1, a quad of 1 x 1 in the
// x-z plane facing up), so an instance's transform scales it to the body's size.
enum class MeshKind : std::uint8_t { Box, Sphere, Cylinder, Quad };
inline constexpr std::size_t kMeshKindCount = 4;

struct MeshInstance {
    MeshKind kind = MeshKind::Box;
    engine::Matrix4x4 transform;  // local to world, with the body's size in its scale
    engine::Color color;          // alpha below 1 is blended over what lies behind
    // The object it stands for, as an identity for tests; never read through when drawing.
    const engine::SceneObject* source = nullptr;
};

struct LineSegment {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color fromColor;
    engine::Color toColor;
    float width = 0.05f;  // in world units, at both ends
};

struct WorldPoint {
    engine::Vector3 position;
    engine::Color color;
    float size = 0.2f;  // in world units
};

struct WorldLight {
    engine::Vector3 direction{0.3f, -1.0f, 0.4f};  // towards which the light shines
    engine::Color color = engine::Color::White();
    float intensity = 1.0f;
};

struct WorldFog {
    enum class Mode : std::uint8_t { None, Linear, Exponential, ExponentialSquared };
    Mode mode = Mode::None;
    engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
};

struct WorldDrawList {
    // False when the scene has no main camera: the renderer then only clears to the sky colour.
    bool hasCamera = false;
    engine::Matrix4x4 view;        // world to camera (camera space looks along -z)
    engine::Matrix4x4 projection;  // camera to clip
    engine::Vector3 cameraPosition;
    engine::Color skyColor{0.45f, 0.62f, 0.80f, 1.0f};
    engine::Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    WorldLight light;
    WorldFog fog;

    std::vector<MeshInstance> meshes;  // in scene order
    std::vector<LineSegment> lines;
    std::vector<WorldPoint> points;

    void Clear() {
        hasCamera = false;
        meshes.clear();
        lines.clear();
        points.clear();
    }
};

}  // namespace view
