#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/navigation/nav_tile_rasterizer.h"

namespace engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolygons = 4096;
constexpr int kQueryNodes = 4096;
// Tile and polygon numbers share 22 bits of a polygon reference; 12 bits of tiles leave 1024 polygons a tile.
constexpr int kMaxTileBits = 12;
constexpr int kReferenceBits = 22;
constexpr int kMaxSettleSteps = 1000;
// The tile cache rebuilds at most 8 tiles for an obstacle request and queues at most 64 tiles at a time:
// handing it 8 requests at a time never overflows that queue.
constexpr std::size_t kRequestsPerBatch = 8;
constexpr float kMaxCoordinate = 1.0e6f;
// Oriented boxes claim a square of 1.41 times their longer half-size around their centre.
constexpr float kOrientedFootprint = 1.42f;
// The nearest-polygon search starts with a box of this half-size and grows it by the factor while it may
// miss a nearer polygon; the margin keeps rounding at the box's edge out of the proof.
constexpr float kFirstSearchReach = 2.0f;
constexpr float kSearchGrowth = 4.0f;
constexpr float kSearchMargin = 0.99f;

// Each Detour type has its own free function; the byte overload is for layer buffers, which Detour
// allocates.
struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(unsigned char* data) const { dtFree(data); }
};

// Layers are small and few; keeping them as they are costs little memory and no time.
class UncompressedLayers final : public dtTileCacheCompressor {
public:
    // A plain copy never grows, so the input size is always enough.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }

private:
    static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
        // Refuses before writing anything, so the target buffer cannot be overrun.
        if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, static_cast<std::size_t>(size));
        *written = size;
        return DT_SUCCESS;
    }
};

// Every polygon that is not blocked is walkable; queries only pass polygons with a flag set.
class WalkableFlags final : public dtTileCacheMeshProcess {
public:
    // Set by Build before any tile is built, because process() runs while the tiles are being
    // made.
    int maxPolygons = 0;

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        if (params->polyCount > maxPolygons) {
            Log::Error("NavMesh: a tile holds " + std::to_string(params->polyCount) + " polygons, more than " +
                       std::to_string(maxPolygons) + "; use a smaller tile size");
        }
        // Blocked polygons get no flag, which makes the query filter skip them.
        for (int i = 0; i < params->polyCount; ++i) {
            polyFlags[i] = polyAreas[i] != DT_TILECACHE_NULL_AREA ? kWalkableFlag : 0;
        }
    }
};

// The polygon nearest to a point among those overlapping a search box, by true 3D distance.
class NearestPolygon final : public dtPolyQuery {
public:
    // Keeps only references to the query and the point, so both must outlive the search.
    NearestPolygon(const dtNavMeshQuery& query, const float* point) : query_(query), point_(point) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        measured_ += static_cast<std::uint64_t>(count);
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], point_, closest, nullptr))) continue;
            const float distanceSquared = dtVdistSqr(point_, closest);
            if (distanceSquared < bestDistanceSquared_) {
                bestDistanceSquared_ = distanceSquared;
                best_ = refs[i];
                dtVcopy(nearest_, closest);
            }
        }
    }

    dtPolyRef Best() const { return best_; }
    const float* Nearest() const { return nearest_; }
    std::uint64_t Measured() const { return measured_; }

private:
    const dtNavMeshQuery& query_;
    const float* point_;
    dtPolyRef best_ = 0;
    float bestDistanceSquared_ = std::numeric_limits<float>::max();
    float nearest_[3] = {0.0f, 0.0f, 0.0f};
    std::uint64_t measured_ = 0;
};

enum class ObstacleShape { Cylinder, Box, OrientedBox };

// One obstacle as the tile cache holds it.
struct ObstaclePiece {
    // Selects the tile cache call in ApplyObstacleChanges and how `first` and `second` are read
    // there.
    ObstacleShape shape = ObstacleShape::Box;
    float first[3] = {0.0f, 0.0f, 0.0f};   // cylinder base, box minimum or oriented box centre
    float second[3] = {0.0f, 0.0f, 0.0f};  // box maximum or oriented box half-size; cylinder radius, height
    // Only used by oriented boxes.
    float yRadians = 0.0f;
    dtObstacleRef ref = 0;  // 0 until handed to the tile cache
};

// Streams the number so that messages read 0.5 where std::to_string would give 0.500000.
std::string Format(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 ToVector(const float* p) { return Vector3(p[0], p[1], p[2]); }

// Returns the first problem found, or an empty string. The order counts: values are proven finite
// and cell sizes positive before anything divides by them or works out the border.
std::string SettingsProblem(const NavMeshBuildSettings& s) {
    const float values[] = {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb,
                            s.agentMaxSlope};
    for (const float value : values) {
        if (!std::isfinite(value)) return "a value is not finite";
    }
    if (s.cellSize <= 0.0f || s.cellHeight <= 0.0f) return "cell sizes must be positive";
    if (s.agentHeight <= 0.0f || s.agentRadius < 0.0f || s.agentMaxClimb < 0.0f) {
        return "agent height must be positive, radius and climb not negative";
    }
    if (s.agentMaxSlope < 0.0f || s.agentMaxSlope >= 90.0f) return "agentMaxSlope must lie in [0, 90)";
    // Counted in whole cells, rounded up: 0.5 m at 0.2 m cells gives 3 and passes, 0.4 m gives 2
    // and is refused.
    if (std::ceil(s.agentHeight / s.cellHeight) < 3.0f) return "agentHeight must span at least 3 cell heights";
    if (s.agentRadius / s.cellSize > 64.0f) return "agentRadius spans more than 64 cells";
    const int border = NavTileRasterizer::BorderCells(s);
    // A tile with its border on both sides must fit the single bytes of a layer header. A border
    // of 4 cells leaves tile sizes from 8 to 247.
    if (s.tileSize < 8 || s.tileSize + 2 * border > 255) {
        return "tileSize must lie in [8, " + std::to_string(255 - 2 * border) + "] for this agent radius";
    }
    // The tile cache keeps the obstacle's number in 16 bits of its reference.
    if (s.maxObstacles < 1 || s.maxObstacles > 65535) return "maxObstacles must lie in [1, 65535]";
    if (!Finite(s.searchExtents) || s.searchExtents.x <= 0.0f || s.searchExtents.y <= 0.0f ||
        s.searchExtents.z <= 0.0f) {
        return "searchExtents must be positive";
    }
    return {};
}

// Checks the vertices through the indices, so a bad vertex that no triangle uses does no harm.
// Returns an empty string when the geometry can be built from.
std::string GeometryProblem(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        return "the index list does not hold whole triangles (" + std::to_string(indices.size()) + " indices)";
    }
    if (indices.empty()) return "there are no triangles to build from";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Must come before the vertex is read below.
        if (indices[i] >= vertices.size()) {
            return "index " + std::to_string(i) + " refers to vertex " + std::to_string(indices[i]) + " of " +
                   std::to_string(vertices.size());
        }
        const Vector3& v = vertices[indices[i]];
        if (!Finite(v) || std::fabs(v.x) > kMaxCoordinate || std::fabs(v.y) > kMaxCoordinate ||
            std::fabs(v.z) > kMaxCoordinate) {
            return "vertex " + std::to_string(indices[i]) + " is not finite or lies beyond 1e6 m";
        }
    }
    return {};
}

// The smallest number of bits that can number `count` things: 1 needs 0, 5 need 3, 4096 need 12.
int BitsFor(std::size_t count) {
    int bits = 0;
    while ((std::size_t{1} << bits) < count) ++bits;
    return bits;
}

// The one place where Detour's status bits become a path status.
NavPathStatus PathStatusFromDetour(dtStatus status) {
    // Failure wins over the detail bits. Those three mean that the goal was not reached, the
    // result was cut or the search ran out of nodes; each leaves a usable beginning of a path.
    if (dtStatusFailed(status)) return NavPathStatus::Invalid;
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ||
        dtStatusDetail(status, DT_OUT_OF_NODES)) {
        return NavPathStatus::Partial;
    }
    return NavPathStatus::Complete;
}

}  // namespace

struct NavMeshState {
    NavMeshBuildSettings settings;
    std::uint64_t buildCount = 0;
    std::uint64_t changeCount = 0;              // builds, clears and applied obstacle changes
    mutable std::uint64_t nearestQueries = 0;   // nearest-point searches asked of the mesh since it was made
    mutable std::uint64_t nearestPolygons = 0;  // polygons those searches measured

    // The tile cache refers to the allocator, compressor and mesh process, and the query to the mesh:
    // the order of these members is the reverse of their teardown.
    dtTileCacheAlloc allocator;
    UncompressedLayers compressor;
    WalkableFlags meshProcess;
    std::unique_ptr<dtNavMesh, DetourDeleter> navMesh;
    std::unique_ptr<dtTileCache, DetourDeleter> tileCache;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
    dtQueryFilter filter;
    // Box around the built level, used by FindNearest to clip its search.
    float boundsMin[3] = {0.0f, 0.0f, 0.0f};
    float boundsMax[3] = {0.0f, 0.0f, 0.0f};

    // What callers have added, by obstacle id, whether or not the tile cache has it yet.
    std::map<std::uint64_t, std::vector<ObstaclePiece>> obstacles;
    std::vector<std::uint64_t> pendingAdds;      // obstacles whose pieces wait for the next update
    std::vector<dtObstacleRef> pendingRemovals;  // pieces the tile cache holds that are to go
    // Counts the pieces of all recorded obstacles, including those still pending, so that room is
    // reserved at the moment of adding.
    std::size_t livePieces = 0;
    // Not reset by Clear, so an id from an earlier build cannot remove an obstacle of a later one.
    std::uint64_t nextObstacleId = 1;

    // Drops the query before the mesh it points to, and forgets all obstacles, as their references
    // belong to the old tile cache. The settings and both counters stay.
    void Clear() {
        query.reset();
        tileCache.reset();
        navMesh.reset();
        obstacles.clear();
        pendingAdds.clear();
        pendingRemovals.clear();
        livePieces = 0;
    }

    // The query can serve as the mark because Build clears the whole state on every failure that
    // comes after creating it.
    bool Built() const { return query != nullptr; }

    // Runs the tile cache until every queued request is processed and its tiles rebuilt.
    void Settle() {
        // One log line per call is enough; the loop goes on after a failure so that the other
        // tiles still get rebuilt.
        bool reported = false;
        for (int step = 0; step < kMaxSettleSteps; ++step) {
            bool upToDate = false;
            // Takes up the queued requests and rebuilds one waiting tile for each call; upToDate
            // turns true once nothing is left.
            const dtStatus status = tileCache->update(0.0f, navMesh.get(), &upToDate);
            if (dtStatusFailed(status) && !reported) {
                Log::Error("NavMesh: rebuilding a tile for an obstacle failed (status " + std::to_string(status) +
                           ")");
                reported = true;
            }
            if (upToDate) return;
        }
        Log::Error("NavMesh: obstacle updates did not settle");
    }
};

// The crowd's side of the mesh; nav_crowd.cpp declares the same functions.
namespace nav_link {

dtNavMesh* DetourMesh(NavMeshState& state) { return state.Built() ? state.navMesh.get() : nullptr; }

std::uint64_t BuildCount(const NavMeshState& state) { return state.buildCount; }

const NavMeshBuildSettings& Settings(const NavMeshState& state) { return state.settings; }

void ApplyObstacleChanges(NavMeshState& state) {
    if (!state.Built()) return;
    if (state.pendingRemovals.empty() && state.pendingAdds.empty()) return;
    ++state.changeCount;
    // Removals first, so that their slots are free again for the additions.
    for (std::size_t begin = 0; begin < state.pendingRemovals.size(); begin += kRequestsPerBatch) {
        const std::size_t end = std::min(begin + kRequestsPerBatch, state.pendingRemovals.size());
        for (std::size_t i = begin; i < end; ++i) state.tileCache->removeObstacle(state.pendingRemovals[i]);
        state.Settle();
    }
    state.pendingRemovals.clear();

    std::size_t queued = 0;
    for (const std::uint64_t id : state.pendingAdds) {
        for (ObstaclePiece& piece : state.obstacles.at(id)) {
            dtStatus status = DT_FAILURE;
            switch (piece.shape) {
            case ObstacleShape::Cylinder:
                status = state.tileCache->addObstacle(piece.first, piece.second[0], piece.second[1], &piece.ref);
                break;
            case ObstacleShape::Box:
                status = state.tileCache->addBoxObstacle(piece.first, piece.second, &piece.ref);
                break;
            case ObstacleShape::OrientedBox:
                status = state.tileCache->addBoxObstacle(piece.first, piece.second, piece.yRadians, &piece.ref);
                break;
            }
            if (dtStatusFailed(status)) {
                piece.ref = 0;
                Log::Error("NavMesh: the tile cache refused obstacle " + std::to_string(id));
                continue;
            }
            if (++queued == kRequestsPerBatch) {
                state.Settle();
                queued = 0;
            }
        }
    }
    state.pendingAdds.clear();
    if (queued > 0) state.Settle();
}

// The polygon nearest to `point` among those overlapping the box of `halfExtents` around it, clipped to the
// mesh's bounds (so that huge radii stay in range); false when the box misses the mesh or finds nothing.
bool SearchBox(const NavMeshState& state, const float* point, const float* halfExtents, NearestPolygon& search) {
    float center[3];
    float extents[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double low = std::max(double(point[axis]) - halfExtents[axis], double(state.boundsMin[axis]) - 1.0);
        const double high = std::min(double(point[axis]) + halfExtents[axis], double(state.boundsMax[axis]) + 1.0);
        if (low > high) return false;
        center[axis] = static_cast<float>((low + high) * 0.5);
        extents[axis] = static_cast<float>((high - low) * 0.5);
    }
    state.query->queryPolygons(center, extents, &state.filter, &search);
    state.nearestPolygons += search.Measured();
    return search.Best() != 0;
}

// The polygon nearest to `point` within the box of `halfExtents` around it, and the nearest point on it.
//
// A wide box visits every polygon it overlaps, so the search starts with a small box and widens it only
// while what it found could be beaten outside it: a polygon nearer than the best found lies within that
// distance on every axis, so once the best is nearer than the small box's narrowest clipped half-size, the
// whole box holds the same answer. The small box visits a subset of the polygons in the same order, so
// ties fall the same way too.
bool FindNearest(const NavMeshState& state, const float* point, const float* halfExtents, dtPolyRef* ref,
                 float* nearest) {
    *ref = 0;
    if (!state.Built()) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(point[axis]) || std::isnan(halfExtents[axis])) return false;
    }
    ++state.nearestQueries;
    for (float reach = kFirstSearchReach;; reach *= kSearchGrowth) {
        float box[3];
        float proven = std::numeric_limits<float>::infinity();  // the distance within which the box is the whole box
        for (int axis = 0; axis < 3; ++axis) {
            box[axis] = std::min(halfExtents[axis], reach);
            if (box[axis] < halfExtents[axis]) proven = std::min(proven, box[axis]);
        }
        NearestPolygon search(*state.query, point);
        const bool found = SearchBox(state, point, box, search);
        const float margin = proven * kSearchMargin;
        if (std::isinf(proven) || (found && dtVdistSqr(point, search.Nearest()) < margin * margin)) {
            if (!found) return false;
            *ref = search.Best();
            dtVcopy(nearest, search.Nearest());
            return true;
        }
    }
}

// Whether a path that was asked to reach `requested` but ends at `reached` stops short of it sideways: the
// requested point lies where an agent centre cannot stand.
bool EndsOffMesh(const NavMeshState& state, const float* requested, const float* reached) {
    // Height is ignored, and one cell of slack allows for mesh edges that follow the voxel grid.
    // With 0.3 m cells, 0.2 m aside still counts as on the mesh and 0.5 m does not.
    return dtVdist2D(requested, reached) > state.settings.cellSize;
}

}  // namespace nav_link

// The state object is made once and refilled by each Build, so crowds that share it see the new
// mesh without being told.
NavMesh::NavMesh() : state_(std::make_shared<NavMeshState>()) {}

NavMesh::~NavMesh() = default;

namespace {

using LayerData = std::unique_ptr<unsigned char, DetourDeleter>;
using CompressedLayers = std::vector<std::pair<LayerData, int>>;

// One floor layer of a tile in the tile cache's compressed form; false when the compressor fails.
bool CompressLayer(NavMeshState& state, NavHeightLayer& layer, CompressedLayers& layers) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = layer.tileX;
    header.ty = layer.tileZ;
    header.tlayer = layer.index;
    dtVcopy(header.bmin, layer.boundsMin);
    dtVcopy(header.bmax, layer.boundsMax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minX);
    header.maxx = static_cast<unsigned char>(layer.maxX);
    header.miny = static_cast<unsigned char>(layer.minZ);
    header.maxy = static_cast<unsigned char>(layer.maxZ);
    header.hmin = static_cast<unsigned short>(layer.minHeight);
    header.hmax = static_cast<unsigned short>(layer.maxHeight);
    unsigned char* data = nullptr;
    int size = 0;
    const dtStatus status = dtBuildTileCacheLayer(&state.compressor, &header, layer.heights.data(), layer.areas.data(),
                                                  layer.connections.data(), &data, &size);
    if (dtStatusFailed(status)) return false;
    layers.emplace_back(LayerData(data), size);
    return true;
}

// Every tile voxelised into its floor layers, each compressed; false (with the error logged) on a failure.
bool RasterizeTiles(NavMeshState& state, NavTileRasterizer& rasterizer, CompressedLayers& layers) {
    std::vector<NavHeightLayer> tileLayers;
    for (int z = 0; z < rasterizer.TilesZ(); ++z) {
        for (int x = 0; x < rasterizer.TilesX(); ++x) {
            tileLayers.clear();
            if (!rasterizer.Rasterize(x, z, tileLayers)) {
                Log::Error("NavMesh: voxelising tile " + std::to_string(x) + ", " + std::to_string(z) + " failed");
                return false;
            }
            for (NavHeightLayer& layer : tileLayers) {
                if (!CompressLayer(state, layer, layers)) {
                    Log::Error("NavMesh: storing a layer of tile " + std::to_string(x) + ", " + std::to_string(z) +
                               " failed");
                    return false;
                }
            }
        }
    }
    return true;
}

// The tile cache, the mesh and the path query, sized for `layerCount` layers; false (with the error logged) when
// one cannot be set up.
bool SetUpMesh(NavMeshState& state, const NavMeshBuildSettings& settings, const NavTileRasterizer& rasterizer,
               std::size_t layerCount) {
    const int tileBits = std::max(1, BitsFor(layerCount));
    const int tileCapacity = 1 << tileBits;
    state.meshProcess.maxPolygons = 1 << (kReferenceBits - tileBits);
    const float* origin = rasterizer.Origin();

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, origin);
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentMaxClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = tileCapacity;
    cacheParams.maxObstacles = settings.maxObstacles;

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, origin);
    meshParams.tileWidth = rasterizer.TileWidth();
    meshParams.tileHeight = rasterizer.TileWidth();
    meshParams.maxTiles = tileCapacity;
    meshParams.maxPolys = state.meshProcess.maxPolygons;

    state.tileCache.reset(dtAllocTileCache());
    state.navMesh.reset(dtAllocNavMesh());
    state.query.reset(dtAllocNavMeshQuery());
    if (!state.tileCache || !state.navMesh || !state.query ||
        dtStatusFailed(state.tileCache->init(&cacheParams, &state.allocator, &state.compressor, &state.meshProcess)) ||
        dtStatusFailed(state.navMesh->init(&meshParams))) {
        Log::Error("NavMesh: setting up the tile cache failed");
        return false;
    }
    return true;
}

// The layers handed to the tile cache and every tile's mesh built from them; false (with the error logged) on a
// failure.
bool BuildTiles(NavMeshState& state, const NavTileRasterizer& rasterizer, CompressedLayers& layers) {
    for (auto& [data, size] : layers) {
        if (dtStatusFailed(state.tileCache->addTile(data.get(), size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            Log::Error("NavMesh: the tile cache refused a layer");
            return false;
        }
        data.release();  // the tile cache owns it now
    }
    for (int z = 0; z < rasterizer.TilesZ(); ++z) {
        for (int x = 0; x < rasterizer.TilesX(); ++x) {
            if (dtStatusFailed(state.tileCache->buildNavMeshTilesAt(x, z, state.navMesh.get()))) {
                Log::Error("NavMesh: building tile " + std::to_string(x) + ", " + std::to_string(z) + " failed");
                return false;
            }
        }
    }
    return true;
}

bool HasWalkableTile(const dtNavMesh& mesh) {
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile->header != nullptr && tile->header->polyCount > 0) return true;
    }
    return false;
}

}  // namespace

bool NavMesh::Build(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                    const NavMeshBuildSettings& settings) {
    NavMeshState& state = *state_;
    state.Clear();
    ++state.buildCount;
    ++state.changeCount;
    state.settings = settings;

    if (std::string problem = SettingsProblem(settings); !problem.empty()) {
        Log::Error("NavMesh: bad build settings: " + problem);
        return false;
    }
    if (std::string problem = GeometryProblem(vertices, indices); !problem.empty()) {
        Log::Error("NavMesh: bad geometry: " + problem);
        return false;
    }

    NavTileRasterizer rasterizer(vertices, indices, settings);
    const std::int64_t maxTiles = std::int64_t{1} << kMaxTileBits;
    if (rasterizer.TilesX() * rasterizer.TilesZ() > maxTiles) {
        Log::Error("NavMesh: the level spans " + std::to_string(rasterizer.TilesX()) + " x " +
                   std::to_string(rasterizer.TilesZ()) + " tiles, more than " + std::to_string(maxTiles) +
                   "; raise tileSize or cellSize");
        return false;
    }
    rasterizer.BinTriangles();

    CompressedLayers layers;
    if (!RasterizeTiles(state, rasterizer, layers)) return false;
    if (layers.size() > static_cast<std::size_t>(maxTiles)) {
        Log::Error("NavMesh: the level holds " + std::to_string(layers.size()) + " floor layers, more than " +
                   std::to_string(maxTiles) + "; raise tileSize or cellSize");
        return false;
    }
    if (!SetUpMesh(state, settings, rasterizer, layers.size()) || !BuildTiles(state, rasterizer, layers)) {
        state.Clear();
        return false;
    }
    const bool anyTile = HasWalkableTile(*state.navMesh);
    if (dtStatusFailed(state.query->init(state.navMesh.get(), kQueryNodes))) {
        Log::Error("NavMesh: setting up path queries failed");
        state.Clear();
        return false;
    }
    dtVcopy(state.boundsMin, rasterizer.Origin());
    dtVcopy(state.boundsMax, rasterizer.BoundsMax());
    state.filter.setIncludeFlags(kWalkableFlag);
    if (!anyTile) Log::Warning("NavMesh: the geometry has no walkable floor; the mesh is empty");
    return true;
}

void NavMesh::Clear() {
    state_->Clear();
    ++state_->buildCount;
    ++state_->changeCount;
}

bool NavMesh::IsBuilt() const { return state_->Built(); }

const NavMeshBuildSettings& NavMesh::Settings() const { return state_->settings; }

std::uint64_t NavMesh::ChangeCount() const { return state_->changeCount; }

std::uint64_t NavMesh::NearestPointQueries() const { return state_->nearestQueries; }

std::uint64_t NavMesh::NearestPointPolygons() const { return state_->nearestPolygons; }

// Nearest mesh point within a sphere; zero and infinity are valid distances.
std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) const {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return std::nullopt;
    const float p[3] = {point.x, point.y, point.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (!nav_link::FindNearest(*state_, p, extents, &ref, nearest)) return std::nullopt;
    // The search used a cube, whose corners reach further than the sphere. With a distance of 1, a
    // point 0.9 away in both x and z is 1.27 away and is refused. As the nearest point was tested,
    // no other can qualify.
    if (dtVdist(p, nearest) > maxDistance) return std::nullopt;
    return ToVector(nearest);
}

// Plans in two stages: a corridor of polygons, then its corners as a taut line through it. Both
// ends are first moved to the mesh, within the search extents. Obstacle changes still pending are
// not seen.
NavPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to) const {
    const NavMeshState& state = *state_;
    NavPath path;
    const float start[3] = {from.x, from.y, from.z};
    const float goal[3] = {to.x, to.y, to.z};
    const float extents[3] = {state.settings.searchExtents.x, state.settings.searchExtents.y,
                              state.settings.searchExtents.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPoint[3];
    float endPoint[3];
    if (!nav_link::FindNearest(state, start, extents, &startRef, startPoint) ||
        !nav_link::FindNearest(state, goal, extents, &endRef, endPoint)) {
        return path;
    }

    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    dtStatus status = state.query->findPath(startRef, endRef, startPoint, endPoint, &state.filter, polygons.data(),
                                            &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        // Adding the failure bit makes an empty corridor Invalid even if Detour reported success.
        path.status = PathStatusFromDetour(status | DT_FAILURE);
        return path;
    }
    // A partial path ends at the point of its last polygon nearest the goal.
    float target[3];
    dtVcopy(target, endPoint);
    // A last polygon other than the goal's means that the search could not get there.
    if (polygons[polygonCount - 1] != endRef) {
        state.query->closestPointOnPoly(polygons[polygonCount - 1], endPoint, target, nullptr);
    }

    std::vector<float> corners(static_cast<std::size_t>(kMaxPathPolygons) * 3);
    int cornerCount = 0;
    // The status bits of both stages are merged, so a cut or failure in either shows in the
    // result.
    status |= state.query->findStraightPath(startPoint, target, polygons.data(), polygonCount, corners.data(),
                                            nullptr, nullptr, &cornerCount, kMaxPathPolygons);
    // The corridor may be complete and still miss the requested point sideways; that counts as
    // Partial too.
    if (nav_link::EndsOffMesh(state, goal, endPoint)) status |= DT_PARTIAL_RESULT;
    path.status = PathStatusFromDetour(status);
    if (path.status == NavPathStatus::Invalid) return path;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVector(&corners[static_cast<std::size_t>(i) * 3]));
    return path;
}

// Records a box grown to the space that agent centres must stay out of, split into pieces small
// enough for the tile cache. The mesh changes at the next update. A refused box logs, returns a
// none id and leaves the state as it was.
ObstacleId NavMesh::AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yRotationDegrees) {
    NavMeshState& state = *state_;
    if (!state.Built()) {
        Log::Error("NavMesh: cannot add an obstacle before the mesh is built");
        return {};
    }
    if (!Finite(center) || !Finite(halfExtents) || !std::isfinite(yRotationDegrees) || halfExtents.x <= 0.0f ||
        halfExtents.y <= 0.0f || halfExtents.z <= 0.0f) {
        Log::Error("NavMesh: a box obstacle needs a finite centre and rotation and a positive size");
        return {};
    }
    const NavMeshBuildSettings& s = state.settings;
    // Grown by the agent radius sideways and by the agent height downwards: an agent cannot stand under it.
    float halfX = halfExtents.x + s.agentRadius;
    float halfZ = halfExtents.z + s.agentRadius;
    // With centre height 1, half-height 1 and an agent of 2 m the piece reaches from -2 to 2, so
    // the floor below is blocked too; the top is not raised.
    const float bottom = center.y - halfExtents.y - s.agentHeight;
    const float top = center.y + halfExtents.y;
    const float midY = (bottom + top) * 0.5f;
    const float halfY = (top - bottom) * 0.5f;

    // Brings the angle into one turn: -90 becomes 270.
    float degrees = std::fmod(yRotationDegrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    const float quarters = std::round(degrees / 90.0f);
    // Angles within a thousandth of a degree of a quarter turn use the plain box, which claims no
    // more than its own footprint.
    const bool axisAligned = std::fabs(degrees - quarters * 90.0f) < 1.0e-3f;
    // 48 cells of 0.3 m make a tile of 14.4 m; pieces are then limited to half-sizes of 7.2 m when
    // aligned and about 5.07 m when oriented.
    const float tileWidth = static_cast<float>(s.tileSize) * s.cellSize;

    // Each piece spans at most one tile width, so that it touches at most four tile columns.
    const float pieceLimit = axisAligned ? tileWidth * 0.5f : tileWidth / (2.0f * kOrientedFootprint);
    // A quarter or three-quarter turn just swaps the sides: a box of half-sizes 3 and 1 becomes
    // one of 1 and 3.
    if (axisAligned && static_cast<int>(quarters) % 2 == 1) std::swap(halfX, halfZ);
    // Counted in double and checked before the casts to int below, since a huge box could ask for
    // more pieces than an int holds.
    const double pieceCount = std::ceil(double(halfX) / pieceLimit) * std::ceil(double(halfZ) / pieceLimit);
    if (double(state.livePieces) + pieceCount > double(s.maxObstacles)) {
        Log::Error("NavMesh: no room for another obstacle (" + std::to_string(state.livePieces) + " of " +
                   std::to_string(s.maxObstacles) + " pieces in use); raise maxObstacles");
        return {};
    }
    const int countX = static_cast<int>(std::ceil(halfX / pieceLimit));
    const int countZ = static_cast<int>(std::ceil(halfZ / pieceLimit));

    std::vector<ObstaclePiece> pieces;
    if (axisAligned) {
        // Full width of a piece: a half-size of 10 m with a limit of 7.2 m makes 2 pieces of 10 m
        // each.
        const float stepX = 2.0f * halfX / static_cast<float>(countX);
        const float stepZ = 2.0f * halfZ / static_cast<float>(countZ);
        for (int i = 0; i < countX; ++i) {
            for (int k = 0; k < countZ; ++k) {
                ObstaclePiece piece;
                piece.shape = ObstacleShape::Box;
                const float minX = center.x - halfX + stepX * static_cast<float>(i);
                const float minZ = center.z - halfZ + stepZ * static_cast<float>(k);
                const float low[3] = {minX, bottom, minZ};
                // The last piece takes the box's exact edge, so rounding in the steps cannot leave
                // a strip uncovered.
                const float high[3] = {i + 1 == countX ? center.x + halfX : minX + stepX, top,
                                       k + 1 == countZ ? center.z + halfZ : minZ + stepZ};
                dtVcopy(piece.first, low);
                dtVcopy(piece.second, high);
                pieces.push_back(piece);
            }
        }
    } else {
        // Half-sizes here, where the aligned case works with full widths, because the tile cache
        // takes oriented boxes as centre and half-size.
        const float pieceX = halfX / static_cast<float>(countX);
        const float pieceZ = halfZ / static_cast<float>(countZ);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // Local +X turns towards -Z and local +Z towards +X as the angle grows.
        const float axisX[2] = {std::cos(radians), -std::sin(radians)};
        const float axisZ[2] = {std::sin(radians), std::cos(radians)};
        for (int i = 0; i < countX; ++i) {
            for (int k = 0; k < countZ; ++k) {
                // Centre of the piece in the box's own axes: a half-size of 6 in 3 pieces gives
                // -4, 0 and 4.
                const float u = -halfX + pieceX * static_cast<float>(2 * i + 1);
                const float w = -halfZ + pieceZ * static_cast<float>(2 * k + 1);
                ObstaclePiece piece;
                piece.shape = ObstacleShape::OrientedBox;
                // Turns the local offset into world axes. Every piece is rotated by the full angle
                // about its own centre, so together they tile the rotated box.
                const float middle[3] = {center.x + u * axisX[0] + w * axisZ[0], midY,
                                         center.z + u * axisX[1] + w * axisZ[1]};
                const float half[3] = {pieceX, halfY, pieceZ};
                dtVcopy(piece.first, middle);
                dtVcopy(piece.second, half);
                piece.yRadians = radians;
                pieces.push_back(piece);
            }
        }
    }

    const std::uint64_t id = state.nextObstacleId++;
    // Room is taken now although the tile cache gets the pieces later; otherwise several adds
    // before one update could overbook it.
    state.livePieces += pieces.size();
    state.obstacles.emplace(id, std::move(pieces));
    state.pendingAdds.push_back(id);
    return ObstacleId{id};
}

// Records a cylinder as one piece, grown like the boxes by the agent's radius and height. It is
// not split, so one wider than a tile is refused.
ObstacleId NavMesh::AddCylinderObstacle(const Vector3& baseCenter, float radius, float height) {
    NavMeshState& state = *state_;
    if (!state.Built()) {
        Log::Error("NavMesh: cannot add an obstacle before the mesh is built");
        return {};
    }
    if (!Finite(baseCenter) || !std::isfinite(radius) || !std::isfinite(height) || radius <= 0.0f ||
        height <= 0.0f) {
        Log::Error("NavMesh: a cylinder obstacle needs a finite base and a positive radius and height");
        return {};
    }
    const NavMeshBuildSettings& s = state.settings;
    const float grownRadius = radius + s.agentRadius;
    // On tiles of 14.4 m the grown radius may be at most 7.2 m.
    if (2.0f * grownRadius > static_cast<float>(s.tileSize) * s.cellSize) {
        Log::Error("NavMesh: a cylinder obstacle of radius " + Format(radius) +
                   " does not fit in one tile; use a box or a larger tile size");
        return {};
    }
    if (state.livePieces + 1 > static_cast<std::size_t>(s.maxObstacles)) {
        Log::Error("NavMesh: no room for another obstacle (" + std::to_string(state.livePieces) + " of " +
                   std::to_string(s.maxObstacles) + " pieces in use); raise maxObstacles");
        return {};
    }
    ObstaclePiece piece;
    piece.shape = ObstacleShape::Cylinder;
    // Base and height shift together, which leaves the top where it was: base 0 and height 2 with
    // a 2 m agent become base -2 and height 4.
    const float base[3] = {baseCenter.x, baseCenter.y - s.agentHeight, baseCenter.z};
    dtVcopy(piece.first, base);
    piece.second[0] = grownRadius;
    piece.second[1] = height + s.agentHeight;
    const std::uint64_t id = state.nextObstacleId++;
    state.livePieces += 1;
    state.obstacles.emplace(id, std::vector<ObstaclePiece>{piece});
    state.pendingAdds.push_back(id);
    return ObstacleId{id};
}

// Forgets the obstacle at once, while the mesh keeps its hole until the next update. False for an
// id that is unknown, already removed or from before a Build or Clear.
bool NavMesh::RemoveObstacle(ObstacleId id) {
    NavMeshState& state = *state_;
    const auto found = state.obstacles.find(id.value);
    if (found == state.obstacles.end()) return false;
    for (const ObstaclePiece& piece : found->second) {
        // Pieces with ref 0 are not in the tile cache, so there is nothing to take out.
        if (piece.ref != 0) state.pendingRemovals.push_back(piece.ref);
    }
    // An obstacle removed before any update never reaches the tile cache.
    std::erase(state.pendingAdds, id.value);
    // The room can be used again immediately, because ApplyObstacleChanges carries out removals
    // before additions.
    state.livePieces -= found->second.size();
    state.obstacles.erase(found);
    return true;
}

// Counts obstacles as callers added them, not their pieces, and includes those still pending.
std::size_t NavMesh::ObstacleCount() const { return state_->obstacles.size(); }

// A crowd's Update does the same work, so whichever runs second finds nothing pending.
void NavMesh::Update() { nav_link::ApplyObstacleChanges(*state_); }

}  // namespace engine
