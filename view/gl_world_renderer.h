#pragma once
// Replays a world draw list with OpenGL 3.3 core; the only place the world meets GL.
//
//   [X] one vertex and index buffer per mesh kind and one instance buffer per kind, made once and reused
//   [X] opaque bodies: one instanced draw call per mesh kind (two where some are mirrored), near to far, closed
//       bodies with their back faces culled
//   [X] see-through bodies: after the opaque ones, far to near within each kind, one instanced call per kind
//   [X] threads as camera-facing ribbons and particles as points: one call each, from one stream buffer
//   [X] lighting per vertex (one directional light and the ambient light), linear / exponential / squared
//       exponential fog per pixel (a program without it in clear air), the sky colour as background
//   [ ] textures, shadows, per-pixel point lights
#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <vector>

#include "view/gl_program.h"
#include "view/world_draw_list.h"

namespace view {

class GlWorldRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;
    };

    // Needs a current OpenGL 3.3 core context, which must outlive the renderer.
    GlWorldRenderer();
    ~GlWorldRenderer();
    GlWorldRenderer(const GlWorldRenderer&) = delete;
    GlWorldRenderer& operator=(const GlWorldRenderer&) = delete;

    // Clears a viewport of width x height pixels to the sky colour and draws the list into it.
    void Draw(const WorldDrawList& list, int width, int height);
    const Stats& LastStats() const { return stats_; }

private:
    struct MeshBuffers {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint normals = 0;
        GLuint indices = 0;
        GLuint instances = 0;
        GLsizei indexCount = 0;
        std::size_t capacity = 0;  // in bytes
    };
    void PointInstances(MeshBuffers& mesh, std::size_t firstInstance);
    // Draws `count` instances of the mesh from instance `first` of its buffer, in one call.
    void DrawInstances(MeshBuffers& mesh, std::size_t first, std::size_t count);
    void UploadInstances(std::size_t kind, const std::vector<float>& data);
    void DrawStream(const WorldDrawList& list);

    // By air: clear, then fogged.
    std::array<GlProgram, 2> meshPrograms_;
    std::array<GlProgram, 2> streamPrograms_;
    std::array<MeshBuffers, kMeshKindCount> meshes_{};
    GLuint streamVao_ = 0;
    GLuint streamBuffer_ = 0;
    std::size_t streamCapacity_ = 0;
    // Reused every frame.
    std::array<std::vector<float>, kMeshKindCount> instanceData_;
    struct Opaque {
        float depth;
        std::size_t index;  // in the list's meshes
        bool mirrored;
    };
    std::vector<Opaque> opaque_;
    struct OpaqueCounts {
        std::size_t ordinary = 0;
        std::size_t mirrored = 0;
    };
    std::array<OpaqueCounts, kMeshKindCount> opaqueCounts_{};
    struct SeeThrough {
        float depth;
        std::size_t index;  // in the list's meshes
        std::size_t slot;   // in its kind's instance buffer
    };
    std::vector<SeeThrough> seeThrough_;
    std::vector<float> streamData_;
    Stats stats_;
};

}  // namespace view
