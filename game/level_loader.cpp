/*
 * Turns the text of a level into a LevelData and refuses it if a rule is broken. LoadFile and
 * Parse both hand CheckLevel to a RecordFile, and CheckLevel runs Validate, so a file and a text
 * in memory meet the same rules. Validate passes one Problems list down through the small Check
 * functions, which append to it and carry on instead of stopping at the first mistake.
 * LoadOrFallback replaces a missing result with the level that Fallback builds in code.
 */
#include "game/level_loader.h"

#include <cmath>
#include <set>

#include "engine/storage/record_file.h"
#include "game/building_menus.h"
#include "engine/storage/record_json.h"

namespace level {
namespace {

using engine::record_json::Problems;

constexpr std::string_view kFallbackNote = ". Using the built-in fallback level.";

// LoadFile passes a real path with its string as the name; Parse passes an empty path, because its
// text comes from the caller and only the name is needed for messages.
engine::RecordFile LevelFile(const std::filesystem::path& file, std::string_view name) {
    return engine::RecordFile(file, std::string(name), "Level", std::string(kFallbackNote));
}

// Gives Validate the callback form that RecordFile takes. The assignment replaces the contents of
// the list.
void CheckLevel(const LevelData& level, Problems& problems) { problems.list = LevelLoader::Validate(level); }

std::string At(const std::string& path, std::string_view member) { return engine::record_json::Member(path, member); }

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Catches members that were left out: a vector written with x and y only keeps its NaN z and fails
// here. Infinite values fail too.
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckPosition(const engine::Vector3& v, const std::string& path, Problems& problems) {
    if (!Finite(v)) problems.Add(path, "needs x, y and z");
}

// A size with a missing member gets the first message only. A flat box such as (10, 0, 10) is
// refused, since zero is not positive.
void CheckSize(const engine::Vector3& v, const std::string& path, Problems& problems) {
    if (!Finite(v)) problems.Add(path, "needs x, y and z");
    else if (!(v.x > 0 && v.y > 0 && v.z > 0)) problems.Add(path, "must be positive on every axis");
}

// Object names become path segments ("Level/Areas/area1/Spawner0").
void CheckName(const std::string& name, const std::string& path, std::set<std::string>& seen, Problems& problems) {
    const std::string at = At(path, "name");
    // At most one problem is added per name. The insertion comes last, so an empty name never
    // enters `seen` and two missing names are not also reported as duplicates. The caller's choice
    // of set decides how far a name has to be unique.
    if (name.empty()) problems.Add(at, "is missing");
    else if (name.find('/') != std::string::npos) problems.Add(at, "\"" + name + "\" must not contain '/'");
    else if (!seen.insert(name).second) problems.Add(at, "\"" + name + "\" is used twice");
}

void CheckZone(const Zone& zone, const std::string& path, Problems& problems) {
    CheckPosition(zone.center, At(path, "center"), problems);
    CheckSize(zone.size, At(path, "size"), problems);
}

// Returns whether the rectangle can be used in further comparisons. The finite test comes first so
// that a missing edge is reported as missing and not as a wrong order.
bool CheckRect(const Rect& rect, const std::string& path, Problems& problems) {
    const float values[] = {rect.minX, rect.minZ, rect.maxX, rect.maxZ};
    for (const float value : values) {
        if (!std::isfinite(value)) {
            problems.Add(path, "needs minX, minZ, maxX and maxZ");
            return false;
        }
    }
    // Equal edges are refused as well: minX 5 with maxX 5 has no width.
    if (!(rect.minX < rect.maxX && rect.minZ < rect.maxZ)) {
        problems.Add(path, "must have minX below maxX and minZ below maxZ");
        return false;
    }
    return true;
}

// Shared edges count as inside: -20..0 lies within -20..20. Both rectangles must have passed
// CheckRect, because a comparison with NaN is false and would read as outside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minZ >= outer.minZ &&
           inner.maxZ <= outer.maxZ;
}

// Points of a list, each written in full; at least `minimum` of them.
void CheckPoints(const std::vector<Point>& points, std::size_t minimum, const std::string& path, Problems& problems) {
    if (points.size() < minimum) problems.Add(path, "needs at least " + std::to_string(minimum) + " points");
    for (std::size_t i = 0; i < points.size(); ++i) CheckPosition(points[i], Index(path, i), problems);
}

// `areaBounds` is null when the area's own bounds are invalid. The containment test is then
// skipped, so one bad area does not add a misleading problem for its spawners.
void CheckSpawner(const level::Spawner& spawner, const Rect* areaBounds, const std::string& path,
                  std::set<std::string>& names, Problems& problems) {
    CheckName(spawner.name, path, names, problems);
    const bool zoneOk = CheckRect(spawner.zone, At(path, "zone"), problems);
    if (zoneOk && areaBounds && !Inside(spawner.zone, *areaBounds))
        problems.Add(At(path, "zone"), "reaches outside the area's bounds");
    if (spawner.creature.empty()) problems.Add(At(path, "creature"), "is missing");
    if (spawner.totalCount < 1) problems.Add(At(path, "totalCount"), "needs a count of at least 1");
    // The finite test is needed beside the range test: an unset time is NaN, and NaN < 0 is false.
    if (!std::isfinite(spawner.respawnTime) || spawner.respawnTime < 0)
        problems.Add(At(path, "respawnTime"), "needs a number of seconds, 0 or more");
}

// `types` and `spawnerNames` belong to Validate and are shared by the areas, so a spawner name has
// to be unique across the whole level.
void CheckArea(const Area& area, const std::string& path, std::set<gameplay::AreasManager::AreaType>& types,
               std::set<std::string>& spawnerNames, Problems& problems) {
    // An areaType that was left out keeps the value -1, which has no name, so an empty name stands
    // for a missing member.
    const std::string_view typeName = gameplay::EnumName(area.areaType);
    if (typeName.empty()) problems.Add(At(path, "areaType"), "is missing");
    else if (!types.insert(area.areaType).second)
        problems.Add(At(path, "areaType"), "\"" + std::string(typeName) + "\" is used twice");
    const bool boundsOk = CheckRect(area.bounds, At(path, "bounds"), problems);
    // Created anew for each area: two areas may both have a gate of the same name, but one area
    // may not.
    std::set<std::string> gateNames;
    for (std::size_t i = 0; i < area.gates.size(); ++i) {
        const Gate& gate = area.gates[i];
        const std::string at = Index(At(path, "gates"), i);
        CheckName(gate.name, at, gateNames, problems);
        CheckPosition(gate.position, At(at, "position"), problems);
        CheckSize(gate.size, At(at, "size"), problems);
        if (!std::isfinite(gate.rotationY)) problems.Add(At(at, "rotationY"), "is not a number");
    }
    for (std::size_t i = 0; i < area.spawners.size(); ++i)
        CheckSpawner(area.spawners[i], boundsOk ? &area.bounds : nullptr, Index(At(path, "spawners"), i),
                     spawnerNames, problems);
}

}  // namespace

std::vector<std::string> LevelLoader::Validate(const LevelData& level) {
    Problems problems;
    if (level.name.empty()) problems.Add("name", "is missing");

    CheckPosition(level.playerStart.position, "playerStart.position", problems);
    if (!std::isfinite(level.playerStart.rotationY)) problems.Add("playerStart.rotationY", "is not a number");

    const Base& base = level.base;
    // Separate from the sets for surfaces and buildings, so the base may share a name with one of
    // them.
    std::set<std::string> baseNames;
    CheckName(base.name, "base", baseNames, problems);
    CheckPosition(base.position, "base.position", problems);
    CheckZone(base.zone, "base.zone", problems);
    CheckPoints(base.dropPoints, 1, "base.dropPoints", problems);
    CheckPoints(base.eggs, 1, "base.eggs", problems);

    if (level.surfaces.empty()) problems.Add("surfaces", "needs at least one floor");
    std::set<std::string> surfaceNames;
    bool hasFloor = false;
    for (std::size_t i = 0; i < level.surfaces.size(); ++i) {
        const Surface& surface = level.surfaces[i];
        const std::string at = Index("surfaces", i);
        CheckName(surface.name, at, surfaceNames, problems);
        if (gameplay::EnumName(surface.kind).empty()) problems.Add(At(at, "kind"), "is missing");
        hasFloor = hasFloor || surface.kind == SurfaceKind::floor;
        CheckPosition(surface.center, At(at, "center"), problems);
        CheckSize(surface.size, At(at, "size"), problems);
        if (!Finite(surface.rotation)) problems.Add(At(at, "rotation"), "needs x, y and z");
    }
    // Covers a list that has surfaces but no floor among them. The empty list was reported before
    // the loop, and the first condition keeps it from being reported twice.
    if (!level.surfaces.empty() && !hasFloor) problems.Add("surfaces", "needs at least one floor");

    std::set<std::string> buildingNames;
    std::set<gameplay::FarmManager::FarmType> farms;
    for (std::size_t i = 0; i < level.buildings.size(); ++i) {
        const Building& building = level.buildings[i];
        const std::string at = Index("buildings", i);
        CheckName(building.name, at, buildingNames, problems);
        if (gameplay::EnumName(building.kind).empty()) problems.Add(At(at, "kind"), "is missing");
        // Only farms enter the set, since other buildings carry the default farmType unread. A
        // farm that leaves the member out counts as farmMeat, so two such farms are reported as a
        // duplicate.
        if (building.kind == BuildingKind::Farm && !farms.insert(building.farmType).second)
            problems.Add(At(at, "farmType"), "\"" + std::string(gameplay::EnumName(building.farmType)) + "\" has two farms");
        // Checked whatever the building's kind; one that leaves `site` out has 0 and passes. The
        // accepted range is 0 to 9.
        if (building.site < 0) problems.Add(At(at, "site"), "must not be negative");
        if (building.site > 9) problems.Add(At(at, "site"), "must be a single digit");
        if (building.offers.size() > static_cast<std::size_t>(game::BuildingMenus::kExchangerRows))
            problems.Add(At(at, "offers"), "holds more offers than the exchanger menu has rows");
        for (std::size_t o = 0; o < building.offers.size(); ++o)
            if (building.offers[o]._ressourceToExchange <= 0 || building.offers[o]._ressourceToReceive < 0)
                problems.Add(At(Index(At(at, "offers"), o), "_ressourceToExchange"),
                             "must give a positive amount for an amount not below 0");
        CheckZone(building.zone, At(at, "zone"), problems);
    }

    if (level.areas.empty()) problems.Add("areas", "needs at least one area");
    std::set<gameplay::AreasManager::AreaType> types;
    std::set<std::string> spawnerNames;
    for (std::size_t i = 0; i < level.areas.size(); ++i)
        CheckArea(level.areas[i], Index("areas", i), types, spawnerNames, problems);
    // An empty list of boxes is fine. `roofEscapeHeight` is not checked, because unset is a valid
    // value for it.
    for (std::size_t i = 0; i < level.boxes.size(); ++i) CheckPosition(level.boxes[i], Index("boxes", i), problems);
    CheckShopAndSkins(level.shop, level.skins, problems);
    return problems.list;
}

std::optional<LevelData> LevelLoader::Parse(std::string_view text, std::string_view source) {
    return LevelFile({}, source).Parse<LevelData>(text, CheckLevel);
}

std::optional<LevelData> LevelLoader::LoadFile(const std::filesystem::path& file) {
    return LevelFile(file, file.string()).Load<LevelData>(CheckLevel);
}

// Always returns a level, so the caller needs no failure path. The move hands over the vectors
// without copying them.
LevelData LevelLoader::LoadOrFallback(const std::filesystem::path& file) {
    if (std::optional<LevelData> level = LoadFile(file)) return std::move(*level);
    return Fallback();
}

// LoadOrFallback returns this level without running Validate on it, so a change here has to keep
// to those rules by hand.
LevelData LevelLoader::Fallback() {
    using engine::Vector3;
    LevelData level;
    level.name = "Fallback";
    // One metre outside the base zone, which reaches from -5 to 5 along z.
    level.playerStart.position = Vector3(0.0f, kGroundHeight, -6.0f);

    level.base.name = "MainBase";
    level.base.position = Vector3(0.0f, kGroundHeight, 0.0f);
    // Raised by half the zone's height of 3, so the box starts at the floor: it spans -0.77 to
    // 2.23.
    level.base.zone.center = Vector3(0.0f, kGroundHeight + 1.5f, 0.0f);
    level.base.zone.size = Vector3(10.0f, 3.0f, 10.0f);
    level.base.dropPoints = {Point(Vector3(0.0f, kGroundHeight + 3.0f, 0.0f))};
    level.base.eggs = {Point(Vector3(5.0f, kGroundHeight, 5.0f))};

    Surface floor;
    floor.name = "Floor";
    floor.kind = SurfaceKind::floor;
    // Lowered by half the slab's thickness of 1, which puts its top at kGroundHeight: the centre
    // is at -1.27 and the slab spans -1.77 to -0.77.
    floor.center = Vector3(0.0f, kGroundHeight - 0.5f, 0.0f);
    floor.size = Vector3(40.0f, 1.0f, 40.0f);
    level.surfaces.push_back(floor);

    Area area;
    area.areaType = gameplay::AreasManager::AreaType::areaFTUE;
    // The values follow the member order minX, minZ, maxX, maxZ. They match the 40 x 40 floor
    // centred on the origin.
    area.bounds = Rect{-20.0f, -20.0f, 20.0f, 20.0f};
    level.areas.push_back(area);
    return level;
}

}  // namespace level
