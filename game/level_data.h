#pragma once
// The level as data: the records of content/level/*.json, read field by field through record_json (each
// record names its members in VisitFields, in file order). LevelLoader reads and checks them; LevelBuilder
// turns them into scene objects.
//
// Units are metres and degrees, world coordinates with +y up. A member that a record needs starts out unset
// (a NaN position, an empty name, a kind outside its enumeration), so the loader can tell a member left out
// from one written with a default value.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/world/areas_manager.h"
#include "core/design/enum_names.h"
#include "core/buildings/exchanger_resource.h"
#include "core/buildings/farm_manager.h"
#include "engine/math/vector3.h"
#include "game/shop_level_data.h"

namespace level {

// Height of the floors' tops: the creatures stand on it.
constexpr float kGroundHeight = -0.77f;

inline constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
inline constexpr engine::Vector3 kUnsetVector{kUnset, kUnset, kUnset};

// How a solid box of the level is used. Every kind blocks and takes part in the navigation mesh; all but
// `wall` are walkable by the spider (ground layer), while `wall` closes areas off (obstacle layer).
enum class SurfaceKind : int32_t { floor = 0, slope = 1, wall = 2, climbableWall = 3, ceiling = 4 };

// The buildings of the base that stand in a trigger zone of their own.
enum class BuildingKind : int32_t { Farm = 0, BlackMarket = 1, Exchanger = 2, BotMarket = 3, Portal = 4 };

}  // namespace level

template <>
struct gameplay::EnumNames<level::SurfaceKind> {
    static constexpr std::array<std::string_view, 5> names = {"floor", "slope", "wall", "climbableWall", "ceiling"};
};

template <>
struct gameplay::EnumNames<level::BuildingKind> {
    static constexpr std::array<std::string_view, 5> names = {"Farm", "BlackMarket", "Exchanger", "BotMarket",
                                                              "Portal"};
};

namespace level {

// A point of a list: a vector whose members all have to be written.
struct Point : engine::Vector3 {
    constexpr Point() : engine::Vector3(kUnsetVector) {}
    constexpr Point(const engine::Vector3& v) : engine::Vector3(v) {}

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("x", self.x);
        v("y", self.y);
        v("z", self.z);
    }
};

// A box: centre, full size and rotation (Euler degrees) in the world.
struct Surface {
    std::string name;
    SurfaceKind kind = static_cast<SurfaceKind>(-1);
    engine::Vector3 center = kUnsetVector;
    engine::Vector3 size = kUnsetVector;
    engine::Vector3 rotation{0.0f, 0.0f, 0.0f};

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("kind", self.kind);
        v("center", self.center);
        v("size", self.size);
        v("rotation", self.rotation);
    }
};

// An axis-aligned trigger box.
struct Zone {
    engine::Vector3 center = kUnsetVector;
    engine::Vector3 size = kUnsetVector;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("center", self.center);
        v("size", self.size);
    }
};

// The home base: the object stands at `position` on the floor; its zone heals the spider and receives the
// cargo, cocoons hang below the drop points, new mini-bots hatch from the eggs.
struct Base {
    std::string name;
    engine::Vector3 position = kUnsetVector;
    Zone zone;
    std::vector<Point> dropPoints;
    std::vector<Point> eggs;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("position", self.position);
        v("zone", self.zone);
        v("dropPoints", self.dropPoints);
        v("eggs", self.eggs);
    }
};

// One repair step of the portal panel: its title, the currency of its reward and the amount per repair site.
struct PortalStep {
    std::string title;
    gameplay::ResourceType reward = gameplay::ResourceType::Gems;
    std::vector<int32_t> amounts;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("title", self.title);
        v("reward", self.reward);
        v("amounts", self.amounts);
    }
};

// A building of the base with its zone. `farmType` is read for farms only, `site` (the repair site's
// index) and `steps` for the portal only, `offers` for the exchanger only.
struct Building {
    std::string name;
    BuildingKind kind = static_cast<BuildingKind>(-1);
    gameplay::FarmManager::FarmType farmType = gameplay::FarmManager::FarmType::farmMeat;
    int32_t site = 0;
    Zone zone;
    std::vector<gameplay::ExchangerResource> offers;
    std::vector<PortalStep> steps;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("kind", self.kind);
        v("farmType", self.farmType);
        v("site", self.site);
        v("zone", self.zone);
        v("offers", self.offers);
        v("steps", self.steps);
    }
};

// A gate closing an area off: the gate object stands at `position` on the floor, turned by `rotationY`;
// its mesh (a box of `size` resting on the floor) blocks the way and carves the navigation mesh.
struct Gate {
    std::string name;
    engine::Vector3 position = kUnsetVector;
    engine::Vector3 size = kUnsetVector;
    float rotationY = 0.0f;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("position", self.position);
        v("size", self.size);
        v("rotationY", self.rotationY);
    }
};

// A rectangle of the floor plan (x and z).
struct Rect {
    float minX = kUnset;
    float minZ = kUnset;
    float maxX = kUnset;
    float maxZ = kUnset;

    bool Contains(const engine::Vector3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("minX", self.minX);
        v("minZ", self.minZ);
        v("maxX", self.maxX);
        v("maxZ", self.maxZ);
    }
};

// A creature spawn zone: the rectangle `zone` of the floor, with the creatures' template and the spawner's
// settings. The spawner draws its creatures' spawn points and waypoints at random in the zone, and their
// escape points from the navigation mesh.
struct Spawner {
    std::string name;
    Rect zone;
    std::string creature;  // template name
    int32_t totalCount = -1;
    float respawnTime = kUnset;
    bool spawnOnStart = false;
    bool enableTimedRespawn = false;
    bool showCounterText = false;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("zone", self.zone);
        v("creature", self.creature);
        v("totalCount", self.totalCount);
        v("respawnTime", self.respawnTime);
        v("spawnOnStart", self.spawnOnStart);
        v("enableTimedRespawn", self.enableTimedRespawn);
        v("showCounterText", self.showCounterText);
    }
};

// A walled area of the level; the object is named after its area type.
struct Area {
    gameplay::AreasManager::AreaType areaType = static_cast<gameplay::AreasManager::AreaType>(-1);
    Rect bounds;
    std::vector<Gate> gates;
    std::vector<Spawner> spawners;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("areaType", self.areaType);
        v("bounds", self.bounds);
        v("gates", self.gates);
        v("spawners", self.spawners);
    }
};

struct PlayerStart {
    engine::Vector3 position = kUnsetVector;
    float rotationY = 0.0f;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("position", self.position);
        v("rotationY", self.rotationY);
    }
};

struct LevelData {
    static constexpr std::string_view kTypeName = "LevelData";

    std::string name;
    PlayerStart playerStart;
    Base base;
    std::vector<Surface> surfaces;
    std::vector<Building> buildings;
    std::vector<Area> areas;
    // Breakable boxes standing on the floor.
    std::vector<Point> boxes;
    // Height above which the spider has left a level closed by a roof (it got through, onto the roof); unset
    // for a level without a roof.
    float roofEscapeHeight = kUnset;
    Shop shop;
    std::vector<Skin> skins;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("playerStart", self.playerStart);
        v("base", self.base);
        v("surfaces", self.surfaces);
        v("buildings", self.buildings);
        v("areas", self.areas);
        v("boxes", self.boxes);
        v("roofEscapeHeight", self.roofEscapeHeight);
        v("shop", self.shop);
        v("skins", self.skins);
    }
};

}  // namespace level
