#pragma once
// Writes the world draw list of a frame from the scenes an engine has loaded, reading only what the engine
// presents: the main camera, the render settings, lights, and every object active in the hierarchy with a
// renderer or with a collider that stands for a visible body.
//
//   [X] mesh renderers: the mesh named by the mesh filter, or the collider's shape for a mesh the view does not
//       know (a box when there is no collider either); the material's colour and alpha
//   [X] skinned mesh renderers: creatures' skins (shape and colour by body type and skin; size from the body's
//       ball, so bigger variants draw bigger), the silk cover of a caught creature, others as their collider
//   [X] sprite renderers: the blob shadow, the guide arrow, others as a quad in the sprite's colour
//   [X] line renderers: every segment with its widths and colours, world or local positions, loops
//   [X] particle systems: a few coloured points per live or playing effect
//   [X] bare colliders: solid boxes (floors, walls, gates; roofs as outlines), balls (cocoons, drop points) and
//       capsules; trigger boxes of the base, its zones and buildings as pads on the floor; projectiles and
//       pick-ups; mini-bots' bodies
//   [X] the spider: its worn skin's parts in the skin's colour, and eight legs reaching for the leg animator's
//       targets (or their rest places)
//   [X] health and cargo bars over creatures and bots while their panel shows
//   [X] the first directional light's direction, colour and intensity; fog, ambient light and the sky's colour
//   [ ] textures, sprites' pictures and authored meshes (there are none)
// Inactive objects, disabled renderers and interface canvases (drawn by the interface pass) are skipped.
#include "view/world_draw_list.h"

namespace engine {
class Engine;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace view {

enum class BodyShape;

class WorldDrawBuilder {
public:
    // Replaces `list` with the frame of `engine`, which must be the current engine.
    void Build(engine::Engine& engine, WorldDrawList& list);

private:
    struct Context {
        bool underPlayer = false;
        bool underMiniBot = false;
    };
    void Visit(engine::SceneObject& object, Context context);
    // True when the object's renderers drew it.
    bool DrawRenderers(engine::SceneObject& object, const Context& context);
    void DrawColliders(engine::SceneObject& object);
    void DrawSpiderPart(engine::SceneObject& object);
    void DrawLegs(engine::SceneObject& legs);
    void DrawBar(const engine::Slider& slider);
    void DrawParticles(engine::SceneObject& object, long long count);
    // The body's shape centred at `center`, with `size` as its extent on each local axis (a capsule along y).
    void AddShape(BodyShape shape, const engine::Matrix4x4& frame, engine::Vector3 center, engine::Vector3 size,
                  engine::Color color, const engine::SceneObject& source);
    void AddMesh(MeshKind kind, const engine::Matrix4x4& transform, engine::Color color,
                 const engine::SceneObject& source);
    void AddOutline(const engine::Matrix4x4& boxTransform, engine::Color color, float width);

    WorldDrawList* list_ = nullptr;
    double time_ = 0;
    engine::Vector3 cameraRight_{1, 0, 0};
    bool haveLight_ = false;
};

}  // namespace view
