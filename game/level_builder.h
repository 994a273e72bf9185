#pragma once
// Builds a level's scene objects from its data, inside the scene being built:
//
//   Level
//     Surfaces/<name>            solid box: BoxCollider, NavMeshSurface; ground layer, or obstacle layer for walls
//     <base name>                the home base, standing on the floor
//       Zone                     trigger box on the zone layer
//       DropPoints/DropPoint<i>  inactive until a cocoon is hung there
//       Eggs/Egg<i>              where new mini-bots hatch
//     Buildings/<name>           trigger box on the zone layer, at the zone's centre
//     Areas/<area type>          Area (with its gates), at the centre of its bounds on the floor
//       <spawner name>           first children, so that their sibling indexes are 0, 1, ...: Spawner with the
//                                trigger box of its zone (zone layer), its settings, creature template and the
//                                catalog's record for it
//       Gates/<name>             at the gate's position, turned by its rotationY
//         GateMesh               solid box resting on the floor (obstacle layer) carving the navigation mesh
//         GateText               the text written on the gate, above it
//     PlayerStart
//
//     GuideArrow/ArrowSprite     the guide arrow, following the spider and pointing at the base
//     Boxes/Box<i>               the "Box" template at each box point (skipped with a warning without it)
//
// The root carries the FallGuard, which puts a spider fallen 20 m below the lowest surface, or one above the
// level's roofEscapeHeight, back at the respawn position.
//
// Then the spider (SpawnActors): the "Spider" template at the player start (a root object); a missing
// template is skipped with a warning. The creatures are the spawners' own: they fill their zones when the
// scene starts (or when their area unlocks).
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/level_data.h"

namespace level {

// A building's zone object with the data it was built from (its kind, farm type or repair site).
struct PlacedBuilding {
    engine::Ref<engine::SceneObject> zone;
    Building building;
};

// What Build made, for the scene to connect further.
struct BuiltLevel {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> base;
    std::vector<PlacedBuilding> buildings;
    engine::Ref<engine::SceneObject> playerStart;
    engine::Ref<engine::SceneObject> spider;
};

class LevelBuilder {
public:
    static constexpr std::string_view kTypeName = "LevelBuilder";
    static constexpr std::string_view kRootName = "Level";
    static constexpr std::string_view kSpiderTemplate = "Spider";

    // The level's objects and its actors.
    static BuiltLevel Build(const LevelData& level);

    // The layer a surface kind is built on.
    static int LayerOf(SurfaceKind kind);

private:
    static void BuildSurfaces(const LevelData& level, engine::SceneObject& root);
    static engine::SceneObject* BuildBase(const Base& base, engine::SceneObject& root);
    static void BuildBuildings(const LevelData& level, engine::SceneObject& root, BuiltLevel& built);
    static void BuildAreas(const LevelData& level, engine::SceneObject& root);
    static void SpawnActors(const LevelData& level, BuiltLevel& built);
    static void BuildGuideArrow(BuiltLevel& built);
    static void BuildBoxes(const LevelData& level, BuiltLevel& built);
};

}  // namespace level
