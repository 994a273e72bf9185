#pragma once
// Voxelises walkable geometry one tile at a time into height layers: for every stack of floors in a tile,
// one layer of cell heights, walkable areas and neighbour links, which the tile cache keeps and turns into
// mesh polygons again whenever an obstacle changes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine {

struct NavHeightLayer {
    int tileX = 0;
    int tileZ = 0;
    int index = 0;  // 0 for the lowest floor of the tile
    float boundsMin[3] = {0.0f, 0.0f, 0.0f};
    float boundsMax[3] = {0.0f, 0.0f, 0.0f};
    int width = 0;   // cells, border included
    int height = 0;
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;  // the cells that hold data
    int minHeight = 0, maxHeight = 0;            // in cell heights above boundsMin
    std::vector<std::uint8_t> heights;           // width * height each
    std::vector<std::uint8_t> areas;
    std::vector<std::uint8_t> connections;
};

class NavTileRasterizer {
public:
    // The soup must be valid (indices in range, finite coordinates) and the settings checked.
    NavTileRasterizer(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                      const NavMeshBuildSettings& settings);

    // Cells of border voxelised around each tile so that erosion and layers match across tile edges.
    static int BorderCells(const NavMeshBuildSettings& settings);

    const float* Origin() const { return boundsMin_; }
    const float* BoundsMax() const { return boundsMax_; }
    float TileWidth() const;
    std::int64_t TilesX() const { return tilesX_; }
    std::int64_t TilesZ() const { return tilesZ_; }

    // Bins the triangles by tile; call once TilesX() * TilesZ() is known to be affordable.
    void BinTriangles();

    // Appends the layers of one tile; false (logged) when the voxeliser fails.
    bool Rasterize(int tileX, int tileZ, std::vector<NavHeightLayer>& layers) const;

private:
    std::span<const Vector3> vertices_;
    std::span<const std::uint32_t> indices_;
    NavMeshBuildSettings settings_;
    float boundsMin_[3] = {0.0f, 0.0f, 0.0f};
    float boundsMax_[3] = {0.0f, 0.0f, 0.0f};
    std::int64_t tilesX_ = 0;
    std::int64_t tilesZ_ = 0;
    std::vector<std::vector<std::size_t>> trianglesByTile_;  // row-major, tilesX_ per row
};

}  // namespace engine
