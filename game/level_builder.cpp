/*
 * Turns a level's data into a tree of scene objects under one root and hands the objects later
 * code needs back in a BuiltLevel. Surfaces come first, then the base, buildings and areas, and
 * last the actors, which read the root, base and spider already stored in that struct. Nothing is
 * kept here between calls: templates and the creature catalog come from the current engine, so
 * templates must be registered before Build runs. A missing template or creature record is logged
 * and the rest of the level is still built.
 */
#include "game/level_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/world/area.h"
#include "core/world/arrow.h"
#include "core/world/fall_guard.h"
#include "game/creature_templates.h"
#include "core/creatures/enemy_controller.h"
#include "core/world/layers.h"
#include "core/creatures/spawner.h"
#include "core/creatures/creature_catalog.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/prop_templates.h"
#include "game/scene_building.h"

namespace level {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Height of a spawn zone's trigger box above the floor; the spawner only reads its extent on the floor plan.
constexpr float kSpawnZoneHeight = 2.0f;
// How far below its lowest surface a spider counts as fallen out of the level.
constexpr float kFallMargin = 20.0f;
// The gate's text hangs this far above the gate's top.
constexpr float kGateTextLift = 0.5f;

// The behaviour whose creature template this is.
std::optional<gameplay::eEnnemy::EnemyBehavior> BehaviourOf(std::string_view templateName) {
    // Matches by asking for each behaviour's template name, so the names live in one place. A
    // behaviour missing from this list is never matched, and its spawners then get no record.
    for (const auto behavior :
         {gameplay::eEnnemy::EnemyBehavior::Passive, gameplay::eEnnemy::EnemyBehavior::Ranged, gameplay::eEnnemy::EnemyBehavior::Melee})
        if (game::CreatureTemplateName(behavior) == templateName) return behavior;
    return std::nullopt;
}

// The area's number for area2 to area7, 1 for the others.
float AreaIndex(gameplay::AreasManager::AreaType type) {
    // Uses the enumerator's own value, so renumbering AreaType changes the result: 5 gives 5.0,
    // while 0, 1 and 8 all give 1.0.
    const auto number = static_cast<int32_t>(type);
    return number >= 2 && number <= 7 ? static_cast<float>(number) : 1.0f;
}

// The catalog's record for the spawner's creatures; null (with a warning) when there is none.
std::shared_ptr<gameplay::eEnnemy::EnemyPropertys> CreatureRecord(const Spawner& spawner,
                                                                  gameplay::AreasManager::AreaType area) {
    // The name is checked before the catalog is touched. On null the caller still creates the
    // spawner, only with no enemyProperties.
    const std::optional<gameplay::eEnnemy::EnemyBehavior> behavior = BehaviourOf(spawner.creature);
    if (!behavior) {
        engine::Log::Warning("LevelBuilder: template \"" + spawner.creature +
                             "\" is no creature kind; the creatures of spawner " + spawner.name + " get no record");
        return nullptr;
    }
    engine::AssetRegistry& assets = engine::Engine::Current().Assets();
    const std::string path(gameplay::CreatureCatalog::kResourcePath);
    std::shared_ptr<gameplay::CreatureCatalog> catalog = assets.Get<gameplay::CreatureCatalog>(path);
    // Registers only when the first lookup finds nothing, so a catalog somebody registered earlier
    // is the one used. If the second lookup fails too, catalog stays null and ends in the error
    // below instead of being dereferenced.
    if (!catalog) {
        gameplay::CreatureCatalog::Register(assets, assets.ContentRoot());
        catalog = assets.Get<gameplay::CreatureCatalog>(path);
    }
    std::shared_ptr<gameplay::eEnnemy::EnemyPropertys> record = catalog ? catalog->Find(*behavior, area) : nullptr;
    if (!record)
        engine::Log::Error("LevelBuilder: the creature catalog has no " + std::string(gameplay::EnumName(*behavior)) +
                           " record for " + std::string(gameplay::EnumName(area)) + "; spawner " + spawner.name +
                           " stays empty");
    return record;
}

using game::AddBox;
using game::CreateAt;
using game::CreateChild;

SceneObject* Group(const char* name, SceneObject* parent) { return SceneObject::Create(name, parent); }

// A trigger box on the zone layer, centred on its object.
void AddZone(SceneObject& object, const Vector3& size) {
    object.SetLayer(gameplay::Layers::Zone);
    AddBox(object, size, Vector3(0.0f, 0.0f, 0.0f), true);
}

// Names follow the list's order: prefix "Egg" with three points gives Egg0, Egg1 and Egg2. An
// empty list still leaves an empty folder.
void AddPoints(const char* group, const char* prefix, const std::vector<Point>& points, SceneObject* parent) {
    SceneObject* folder = Group(group, parent);
    for (std::size_t i = 0; i < points.size(); ++i) CreateAt(prefix + std::to_string(i), folder, points[i]);
}

}  // namespace

// Any kind other than wall lands on the ground layer, including one added to SurfaceKind later.
int LevelBuilder::LayerOf(SurfaceKind kind) { return kind == SurfaceKind::wall ? gameplay::Layers::Obstacle : gameplay::Layers::Ground; }

BuiltLevel LevelBuilder::Build(const LevelData& level) {
    BuiltLevel built;
    SceneObject* root = SceneObject::Create(std::string(kRootName));
    built.root = root;
    BuildSurfaces(level, *root);
    built.base = BuildBase(level.base, *root);
    BuildBuildings(level, *root, built);
    BuildAreas(level, *root);
    SceneObject* start = CreateAt("PlayerStart", root, level.playerStart.position);
    start->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, level.playerStart.rotationY, 0.0f));
    built.playerStart = start;
    // Must stay last: the guide arrow copies built.base and the fall guard is added to built.root.
    SpawnActors(level, built);
    return built;
}

void LevelBuilder::BuildSurfaces(const LevelData& level, SceneObject& root) {
    SceneObject* folder = Group("Surfaces", &root);
    for (const Surface& surface : level.surfaces) {
        SceneObject* object = CreateAt(surface.name, folder, surface.center);
        object->GetTransform().SetRotation(engine::Quaternion::Euler(surface.rotation));
        object->SetLayer(LayerOf(surface.kind));
        AddBox(*object, surface.size, Vector3(0.0f, 0.0f, 0.0f), false);
        // Given the same size as the box and turned by the same object, so navigation and
        // collision describe one shape. Change both sizes together.
        object->AddComponent<engine::NavMeshSurface>()->size = surface.size;
    }
}

SceneObject* LevelBuilder::BuildBase(const Base& base, SceneObject& root) {
    SceneObject* object = CreateAt(base.name, &root, base.position);
    object->SetLayer(gameplay::Layers::Zone);
    // Delivered cocoons hang from the drop points on springs tied to this body.
    game::AddAnchorBody(*object);
    AddZone(*CreateAt("Zone", object, base.zone.center), base.zone.size);

    SceneObject* dropPoints = Group("DropPoints", object);
    // Spelled out because AddPoints returns nothing, and each drop point has to be switched off as
    // it is made. The eggs below stay active.
    for (std::size_t i = 0; i < base.dropPoints.size(); ++i)
        CreateAt("DropPoint" + std::to_string(i), dropPoints, base.dropPoints[i])->SetActive(false);
    AddPoints("Eggs", "Egg", base.eggs, object);
    return object;
}

void LevelBuilder::BuildBuildings(const LevelData& level, SceneObject& root, BuiltLevel& built) {
    SceneObject* folder = Group("Buildings", &root);
    for (const Building& building : level.buildings) {
        SceneObject* zone = CreateAt(building.name, folder, building.zone.center);
        AddZone(*zone, building.zone.size);
        // The building's data is stored by value, so the result doesn't depend on the level data
        // staying alive.
        built.buildings.push_back({zone, building});
    }
}

void LevelBuilder::BuildAreas(const LevelData& level, SceneObject& root) {
    SceneObject* folder = Group("Areas", &root);
    for (const Area& area : level.areas) {
        // The bounds serve only to find the centre: minX -10 and maxX 30 put the object at x 10.
        // No collider of that size is made.
        const Rect& b = area.bounds;
        SceneObject* areaObject =
            CreateAt(gameplay::EnumName(area.areaType), folder,
                   Vector3((b.minX + b.maxX) * 0.5f, kGroundHeight, (b.minZ + b.maxZ) * 0.5f));
        auto* areaComponent = areaObject->AddComponent<gameplay::Area>();
        areaComponent->areatype = area.areaType;

        // Keep this loop ahead of the Gates group; creating that group first would shift every
        // spawner's sibling index by one.
        for (const level::Spawner& spawner : area.spawners) {
            const Rect& z = spawner.zone;
            SceneObject* object = CreateAt(spawner.name, areaObject,
                                           Vector3((z.minX + z.maxX) * 0.5f, kGroundHeight, (z.minZ + z.maxZ) * 0.5f));
            object->SetLayer(gameplay::Layers::Zone);
            // The object stands on the floor, so the box is lifted by half its height and spans 0
            // to 2 above it; AddZone would centre it on the floor instead. A zone from x 2 to 8
            // gives centre 5 and width 6.
            AddBox(*object, Vector3(z.maxX - z.minX, kSpawnZoneHeight, z.maxZ - z.minZ),
                   Vector3(0.0f, kSpawnZoneHeight * 0.5f, 0.0f), true);
            auto* component = object->AddComponent<gameplay::Spawner>();
            component->areaIndex = AreaIndex(area.areaType);
            // Values are matched by position, so their order must follow the fields of
            // spawnerProperty. Swapping two of the same type would still compile.
            component->spawnerData.spawnerProperty = {spawner.totalCount, spawner.respawnTime, spawner.spawnOnStart,
                                                      spawner.enableTimedRespawn, spawner.showCounterText};
            component->spawnerData.enemyPrefab = spawner.creature;
            component->spawnerData.enemyProperties = CreatureRecord(spawner, area.areaType);
        }

        SceneObject* gates = Group("Gates", areaObject);
        for (const Gate& gate : area.gates) {
            SceneObject* gateObject = CreateAt(gate.name, gates, gate.position);
            // The turn is set on the parent, so mesh and text follow it.
            gateObject->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, gate.rotationY, 0.0f));
            // For a gate 4 high the mesh's centre is at 2, so it spans 0 to 4, and the text hangs
            // at 4.5.
            SceneObject* mesh = CreateChild("GateMesh", gateObject, Vector3(0.0f, gate.size.y * 0.5f, 0.0f));
            mesh->SetLayer(gameplay::Layers::Ground);
            AddBox(*mesh, gate.size, Vector3(0.0f, 0.0f, 0.0f), false);
            mesh->AddComponent<engine::NavMeshObstacle>()->size = gate.size;
            auto* text = CreateChild("GateText", gateObject, Vector3(0.0f, gate.size.y + kGateTextLift, 0.0f))
                             ->AddComponent<engine::Text>();
            areaComponent->gates.push_back({mesh, text});
        }
    }
}

void LevelBuilder::SpawnActors(const LevelData& level, BuiltLevel& built) {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    const std::string spiderTemplate(kSpiderTemplate);
    if (templates.Has(spiderTemplate)) {
        built.spider = templates.Instantiate(spiderTemplate, level.playerStart.position,
                                             engine::Quaternion::Euler(0.0f, level.playerStart.rotationY, 0.0f));
    } else {
        engine::Log::Warning("LevelBuilder: no template \"Spider\" is registered; the level has no spider");
    }
    // Comes after the spider, because the arrow copies built.spider straight away.
    BuildGuideArrow(built);
    BuildBoxes(level, built);
    // A spider that somehow leaves the level is put back well before it falls far.
    float lowest = level.playerStart.position.y;
    // Starting from the player's height gives a usable value even without surfaces. A surface
    // centred at y -3 and 2 thick has its underside at -4, which puts fallHeight at -24. The
    // surface's rotation is not taken into account.
    for (const Surface& surface : level.surfaces) lowest = std::min(lowest, surface.center.y - surface.size.y * 0.5f);
    auto* guard = built.root->AddComponent<gameplay::FallGuard>();
    guard->fallHeight = lowest - kFallMargin;
    // An infinite or NaN height means the level sets none, and the guard keeps its own default.
    if (std::isfinite(level.roofEscapeHeight)) guard->escapeHeight = level.roofEscapeHeight;
}

void LevelBuilder::BuildBoxes(const LevelData& level, BuiltLevel& built) {
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    const std::string box(game::kBoxTemplate);
    // Tested before the template, so a level without boxes gives no warning and gets no folder.
    if (level.boxes.empty()) return;
    if (!templates.Has(box)) {
        engine::Log::Warning("LevelBuilder: no template \"Box\" is registered; the level has no boxes");
        return;
    }
    SceneObject* folder = Group("Boxes", built.root.Get());
    for (std::size_t i = 0; i < level.boxes.size(); ++i)
        templates.Instantiate(box, level.boxes[i], engine::Quaternion::Identity(), &folder->GetTransform())
            ->SetName("Box" + std::to_string(i));
}

void LevelBuilder::BuildGuideArrow(BuiltLevel& built) {
    SceneObject* object = SceneObject::Create("GuideArrow", built.root.Get());
    auto* arrow = object->AddComponent<gameplay::Arrow>();
    arrow->AttachToObject = built.spider;
    arrow->mainZone = built.base;
    // The offset is local to the arrow object, so when that object turns, the sprite swings round
    // it at a distance of 1.5, slightly raised.
    SceneObject* sprite = CreateChild("ArrowSprite", object, Vector3(0.0f, 0.05f, 1.5f));
    sprite->AddComponent<engine::SpriteRenderer>()->SetSprite("guide_arrow");
    arrow->arrowSprite = sprite;
}

}  // namespace level
