/*
 * Turns a triangle soup into height layers with Recast, one tile at a time. The constructor
 * measures the bounds and sizes the tile grid, BinTriangles lists the triangles near each tile,
 * and Rasterize takes one tile's list through solid voxels, walkability filters, a compact field,
 * erosion and layers. Rasterize indexes the lists unchecked, so BinTriangles has to run first. The
 * vertices and indices are held as spans, so their storage must outlive the rasterizer.
 */
#include "engine/navigation/nav_tile_rasterizer.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// Forwards the voxeliser's own complaints to the engine log.
class RecastLogContext final : public rcContext {
public:
    RecastLogContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        std::string text = "Navigation build: ";
        // A negative length would become a huge size once cast, so it counts as 0.
        text.append(message, static_cast<std::size_t>(std::max(length, 0)));
        if (category == RC_LOG_ERROR) {
            Log::Error(text);
        } else {
            Log::Warning(text);
        }
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactHeightfieldDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// The roundings err towards stricter limits: clearance and radius go up to whole cells, climb goes
// down. With cells 0.1 high, a climb of 0.35 becomes 3 cells, so no step above the limit is let
// through.
int HeightCells(const NavMeshBuildSettings& s) { return static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)); }
int ClimbCells(const NavMeshBuildSettings& s) { return static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight)); }
int RadiusCells(const NavMeshBuildSettings& s) { return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)); }

}  // namespace

NavTileRasterizer::NavTileRasterizer(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                                     const NavMeshBuildSettings& settings)
    : vertices_(vertices), indices_(indices), settings_(settings) {
    // Inverted bounds, so that the first vertex replaces both ends.
    for (int axis = 0; axis < 3; ++axis) {
        boundsMin_[axis] = std::numeric_limits<float>::max();
        boundsMax_[axis] = std::numeric_limits<float>::lowest();
    }
    // Only referenced vertices count, so that stray vertices far away do not widen the tile grid.
    for (const std::uint32_t index : indices_) {
        const Vector3& v = vertices_[index];
        const float coords[3] = {v.x, v.y, v.z};
        for (int axis = 0; axis < 3; ++axis) {
            boundsMin_[axis] = std::min(boundsMin_[axis], coords[axis]);
            boundsMax_[axis] = std::max(boundsMax_[axis], coords[axis]);
        }
    }
    // With no triangles the bounds are still inverted; collapsing them to the origin gives a grid
    // of one empty tile.
    if (indices_.empty()) {
        for (int axis = 0; axis < 3; ++axis) boundsMin_[axis] = boundsMax_[axis] = 0.0f;
    }
    // Room for an agent standing on the highest floor.
    boundsMax_[1] += settings_.agentHeight;
    const double tileWidth = TileWidth();
    // A partly covered tile counts as a whole one: with tiles of 48 cells of 0.2 (9.6 m), a level
    // 20 m wide needs 3. The minimum of 1 covers geometry with no extent along the axis.
    tilesX_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil((double(boundsMax_[0]) - boundsMin_[0]) / tileWidth)));
    tilesZ_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil((double(boundsMax_[2]) - boundsMin_[2]) / tileWidth)));
}

// Erosion eats inwards by the radius, so the border must be wider than that for its outer edge not
// to affect the tile itself. Radius 0.4 with cells of 0.2 gives 2 + 3 = 5 cells.
int NavTileRasterizer::BorderCells(const NavMeshBuildSettings& settings) { return RadiusCells(settings) + 3; }

float NavTileRasterizer::TileWidth() const { return static_cast<float>(settings_.tileSize) * settings_.cellSize; }

// Sorts by bounding box, not exact shape, so a tile may list a triangle that misses it; that costs
// time but does not change the result. One triangle can be listed in several tiles.
void NavTileRasterizer::BinTriangles() {
    trianglesByTile_.assign(static_cast<std::size_t>(tilesX_ * tilesZ_), {});
    const double tileWidth = TileWidth();
    const double margin = BorderCells(settings_) * double(settings_.cellSize);
    const auto tileOf = [&](double coordinate, int axis, std::int64_t count) {
        // The margin can reach past the grid; the clamp brings such coordinates back to the edge
        // tiles, for example -1 to 0.
        const double t = std::floor((coordinate - boundsMin_[axis]) / tileWidth);
        return static_cast<std::int64_t>(std::clamp(t, 0.0, double(count - 1)));
    };
    const std::size_t triangleCount = indices_.size() / 3;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
        double minZ = minX, maxZ = maxX;
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3& v = vertices_[indices_[t * 3 + corner]];
            minX = std::min(minX, double(v.x));
            maxX = std::max(maxX, double(v.x));
            minZ = std::min(minZ, double(v.z));
            maxZ = std::max(maxZ, double(v.z));
        }
        // Widened by the border, since each tile also voxelises that strip of its neighbours. With
        // 9.6 m tiles and a 1 m margin, a triangle from x 9.0 to 9.5 reaches 8.0 to 10.5 and goes
        // into tiles 0 and 1.
        const std::int64_t x0 = tileOf(minX - margin, 0, tilesX_), x1 = tileOf(maxX + margin, 0, tilesX_);
        const std::int64_t z0 = tileOf(minZ - margin, 2, tilesZ_), z1 = tileOf(maxZ + margin, 2, tilesZ_);
        for (std::int64_t z = z0; z <= z1; ++z) {
            for (std::int64_t x = x0; x <= x1; ++x) {
                trianglesByTile_[static_cast<std::size_t>(z * tilesX_ + x)].push_back(t);
            }
        }
    }
}

// The tile coordinates must lie within the grid; they are not checked. Layers are appended only
// after the last step that can fail, so a false return leaves `layers` as it was.
bool NavTileRasterizer::Rasterize(int tileX, int tileZ, std::vector<NavHeightLayer>& layers) const {
    const std::vector<std::size_t>& triangles = trianglesByTile_[static_cast<std::size_t>(tileZ * tilesX_ + tileX)];
    // Nothing near this tile is a success with no layers, not a failure.
    if (triangles.empty()) return true;
    // Each triangle takes 9 floats below, so this limit keeps the counts handed to Recast within
    // int.
    if (triangles.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 9)) {
        Log::Error("Navigation build: too many triangles in one tile; use a smaller tile size");
        return false;
    }

    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    const int border = BorderCells(settings_);
    // Border on both sides: 48 + 2 * 5 = 58 cells with the default settings.
    const int size = settings_.tileSize + 2 * border;
    const float tileWidth = TileWidth();
    // Only x and z are cut to the tile and widened by the border; y spans the whole level, so that
    // all floors above each other land in one field.
    float bmin[3] = {boundsMin_[0] + tileX * tileWidth - border * cs, boundsMin_[1],
                     boundsMin_[2] + tileZ * tileWidth - border * cs};
    float bmax[3] = {boundsMin_[0] + (tileX + 1) * tileWidth + border * cs, boundsMax_[1],
                     boundsMin_[2] + (tileZ + 1) * tileWidth + border * cs};

    // A local, unshared copy of the tile's triangles keeps Recast's int counts small.
    const int triangleCount = static_cast<int>(triangles.size());
    std::vector<float> coords;
    coords.reserve(triangles.size() * 9);
    std::vector<int> tris(triangles.size() * 3);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3& v = vertices_[indices_[triangles[t] * 3 + corner]];
            coords.insert(coords.end(), {v.x, v.y, v.z});
            tris[t * 3 + corner] = static_cast<int>(t * 3 + corner);
        }
    }
    // Triangles start as not walkable and the marking below raises those within the slope limit.
    // The steep ones are still rasterized, which is how walls come to block.
    std::vector<unsigned char> areas(triangles.size(), RC_NULL_AREA);

    RecastLogContext context;
    const int heightCells = HeightCells(settings_);
    const int climbCells = ClimbCells(settings_);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, size, size, bmin, bmax, cs, ch)) {
        Log::Error("Navigation build: out of memory for a tile heightfield");
        return false;
    }
    rcMarkWalkableTriangles(&context, settings_.agentMaxSlope, coords.data(), triangleCount * 3, tris.data(),
                            triangleCount, areas.data());
    // The last argument lets a walkable surface win over an unwalkable one when their tops merge
    // within the climb height.
    if (!rcRasterizeTriangles(&context, coords.data(), triangleCount * 3, tris.data(), areas.data(), triangleCount,
                              *solid, climbCells)) {
        return false;
    }
    // The order matters: this filter makes low steps walkable again and would undo the ledge
    // filter's work if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, climbCells, *solid);
    rcFilterLedgeSpans(&context, heightCells, climbCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, heightCells, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, heightCells, climbCells, *solid, *compact)) return false;
    // The compact field holds its own data, so the solid voxels can be freed before the next steps
    // allocate more.
    solid.reset();
    // Shrinks the walkable area by the agent's radius, so that the mesh can be walked by the
    // agent's centre alone.
    if (!rcErodeWalkableArea(&context, RadiusCells(settings_), *compact)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layerSet(rcAllocHeightfieldLayerSet());
    // Passing the border has Recast trim those outer cells, now that erosion has made use of them.
    if (!layerSet || !rcBuildHeightfieldLayers(&context, *compact, border, heightCells, *layerSet)) return false;

    for (int i = 0; i < layerSet->nlayers; ++i) {
        const rcHeightfieldLayer& source = layerSet->layers[i];
        NavHeightLayer layer;
        layer.tileX = tileX;
        layer.tileZ = tileZ;
        layer.index = i;
        std::copy(source.bmin, source.bmin + 3, layer.boundsMin);
        std::copy(source.bmax, source.bmax + 3, layer.boundsMax);
        // A voxel's top rounds the surface's height up to the next cell boundary, so the mesh would float up
        // to a whole cell above the floor (a full cell for a floor that lies on a boundary but for float
        // noise). Half a cell down centres that error: the mesh lies within half a cell of the surface.
        layer.boundsMin[1] -= 0.5f * ch;
        layer.boundsMax[1] -= 0.5f * ch;
        layer.width = source.width;
        layer.height = source.height;
        // Recast's layers are flat grids whose y axis runs along the world's z.
        layer.minX = source.minx;
        layer.maxX = source.maxx;
        layer.minZ = source.miny;
        layer.maxZ = source.maxy;
        layer.minHeight = source.hmin;
        layer.maxHeight = source.hmax;
        // The layer set is freed on return, so the cell arrays are copied out.
        const std::size_t cells = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height);
        layer.heights.assign(source.heights, source.heights + cells);
        layer.areas.assign(source.areas, source.areas + cells);
        layer.connections.assign(source.cons, source.cons + cells);
        layers.push_back(std::move(layer));
    }
    return true;
}

}  // namespace engine
