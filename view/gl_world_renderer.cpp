/*
 * Draws a world list in passes that depend on their order: clear to the sky, opaque bodies,
 * threads and points, then see-through bodies. Draw first sorts the bodies and packs them per mesh
 * kind into instance arrays, with opaque ones in front, so a single upload per kind serves both
 * body passes. The two passes pick their ranges by moving attribute offsets within that buffer.
 * Threads and points share another buffer, rebuilt each time a camera is present. Programs come in
 * pairs, clear and fogged, and the list's fog mode chooses between them.
 */
#include "view/gl_world_renderer.h"

#include <algorithm>
#include <cmath>

#include "view/primitive_meshes.h"

namespace view {
namespace {

// These locations must match the layout numbers written in the shader sources, since nothing looks
// them up by name.
constexpr GLuint kPosition = 0;
constexpr GLuint kModel = 1;  // four columns: 1 to 4
constexpr GLuint kColor = 5;
constexpr GLuint kSize = 6;
constexpr GLuint kNormal = 7;
constexpr GLuint kNormalMatrix = 8;  // three columns: 8 to 10
// A 4 x 4 matrix by columns, the colour, then the 3 x 3 matrix of the normals by columns.
constexpr std::size_t kInstanceFloats = 29;
constexpr std::size_t kStreamFloats = 8;     // position, colour, point size
// Bodies at or above this alpha are drawn without blending and hide what is behind them; those
// below go to the see-through pass.
constexpr float kOpaque = 0.999f;

// The light of the bodies.
#define SILK_VIEW_LIGHT                                                                                    \
    "uniform vec3 uLightDir;\n"                                                                            \
    "uniform vec3 uLightColor;\n"                                                                          \
    "uniform vec3 uAmbient;\n"                                                                             \
    "vec3 Lit(vec3 color, vec3 n) {\n"                                                                     \
    "  float diffuse = max(dot(n, -uLightDir), 0.0);\n"                                                    \
    "  return min(color * (uAmbient + vec3(0.25) + uLightColor * diffuse * 0.85), vec3(1.0));\n"           \
    "}\n"

// The fog of everything drawn in the world.
#define SILK_VIEW_FOG                                                                                      \
    "uniform vec3 uCamera;\n"                                                                              \
    "uniform int uFogMode;\n"                                                                              \
    "uniform vec4 uFog;\n" /* colour rgb */                                                                \
    "uniform vec3 uFogParams;\n" /* density, start, end */                                                 \
    "vec3 Fogged(vec3 color, vec3 world) {\n"                                                              \
    "  if (uFogMode == 0) return color;\n"                                                                 \
    "  float d = length(world - uCamera);\n"                                                               \
    "  float keep = 1.0;\n"                                                                                \
    "  if (uFogMode == 1) keep = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);\n" \
    "  if (uFogMode == 2) keep = exp(-uFogParams.x * d);\n"                                                \
    "  if (uFogMode == 3) keep = exp(-(uFogParams.x * d) * (uFogParams.x * d));\n"                          \
    "  return mix(uFog.rgb, color, keep);\n"                                                               \
    "}\n"

// Lit per vertex: the software renderer spends its time per pixel, and flat primitives lose nothing by it.
const char* kMeshVertex = "#version 330 core\n" SILK_VIEW_LIGHT R"(
layout(location = 0) in vec3 aPosition;
layout(location = 7) in vec3 aNormal;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColor;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vWorld = world.xyz;
  vColor = vec4(Lit(aColor.rgb, normalize(n)), aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// A point's size in pixels shrinks with distance: size 0.1 at 600 pixels per unit and w = 6 gives
// 10. The inner floor avoids dividing by zero, the outer one keeps distant points at one pixel.
const char* kStreamVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aColor;
layout(location = 6) in float aSize;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_PointSize = max(aSize * uPixelsPerUnit / max(gl_Position.w, 1e-3), 1.0);
}
)";

// Bodies, threads and points alike: their colour, in the fog.
const char* kFoggedFragment = "#version 330 core\n" SILK_VIEW_FOG R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(Fogged(vColor.rgb, vWorld), vColor.a); }
)";

// The same in clear air, which spares the software renderer the fog's work on every pixel.
const char* kClearFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// A program of `vertexSource` for each air: clear, then fogged.
std::array<GlProgram, 2> ProgramsFor(const char* name, const char* vertexSource) {
    // The order is relied on by Draw, which uses index 0 without fog and 1 with it.
    return {GlProgram(name, vertexSource, kClearFragment), GlProgram(name, vertexSource, kFoggedFragment)};
}

void PushColor(std::vector<float>& out, const engine::Color& c) { out.insert(out.end(), {c.r, c.g, c.b, c.a}); }

// A body's instance data: its transform, its colour and the matrix of its normals, the inverse transpose of the
// transform's linear part, which keeps normals square to stretched faces (a flat, singular body keeps the linear
// part itself).
void PushInstance(std::vector<float>& out, const MeshInstance& body) {
    const engine::Matrix4x4& m = body.transform;
    // Written column after column, since the shader rebuilds the matrix from four column
    // attributes. The write order in this function must agree with the offsets in PointInstances:
    // transform at 0, colour at 16, normals at 20.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) out.push_back(m(row, column));
    PushColor(out, body.color);
    float cofactor[3][3];  // by row and column
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Wrapping the indices builds the cofactor's sign in: for r = 0, c = 1 the columns are
            // 2 and 0, giving m(1,2) * m(2,0) - m(1,0) * m(2,2), already negated.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cofactor[r][c] = m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
        }
    const float det = m(0, 0) * cofactor[0][0] + m(0, 1) * cofactor[0][1] + m(0, 2) * cofactor[0][2];
    // Keeps the division below away from zero. Very small bodies land here as well: a uniform
    // scale of 0.00005 has determinant 1.25e-13. Their normals still point the right way, because
    // the shader normalises them.
    const bool singular = std::abs(det) <= 1e-12f;
    // The inverse is the transposed cofactors over the determinant, so its transpose needs no swap
    // of indices. A scale of (2, 1, 1) has cofactors (1, 2, 2) and determinant 2, giving (0.5, 1,
    // 1).
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) out.push_back(singular ? m(row, column) : cofactor[row][column] / det);
}

// A buffer of three-component vectors made once, fed to `attribute` of the bound vertex array.
GLuint StaticVectors(GLuint attribute, const std::vector<float>& values) {
    // The vertex array must be bound beforehand, because the pointer call records this buffer in
    // it. The caller owns the returned buffer.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)), values.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    return buffer;
}

// Whether a transform turns its body inside out (a negative determinant), which turns its faces the other way.
bool Mirrors(const engine::Matrix4x4& m) {
    // A scale of (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1 and is merely a half turn. A
    // flat body with determinant 0 counts as ordinary.
    const float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                      m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                      m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0.0f;
}

// Replaces the buffer's contents from the start. `capacity` is in bytes and belongs to that one
// buffer, so the caller must keep the two together.
void UploadStream(GLuint buffer, std::size_t& capacity, const std::vector<float>& data) {
    const std::size_t bytes = data.size() * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // At least doubling keeps reallocations rare: 1000 bytes against a capacity of 800
        // allocate 1600. The buffer keeps its name, so vertex arrays that refer to it remain
        // valid.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

}  // namespace

GlWorldRenderer::GlWorldRenderer()
    : meshPrograms_(ProgramsFor("the world's bodies", kMeshVertex)),
      streamPrograms_(ProgramsFor("the world's threads and points", kStreamVertex)) {
    // The index doubles as the MeshKind value, so the kinds must be numbered from 0 without gaps.
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        MeshBuffers& mesh = meshes_[k];
        const PrimitiveMesh shape = MakePrimitiveMesh(static_cast<MeshKind>(k));
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        mesh.vertices = StaticVectors(kPosition, shape.positions);
        mesh.normals = StaticVectors(kNormal, shape.normals);
        glGenBuffers(1, &mesh.indices);
        // Bound while the mesh's vertex array is bound, which therefore remembers it for the draw
        // calls.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        // Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in DrawInstances; a shape can
        // therefore address at most 65536 vertices.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.indices.size() * sizeof(std::uint16_t)),
                     shape.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(shape.indices.size());
        glGenBuffers(1, &mesh.instances);
        for (const GLuint a : {kModel, kModel + 1, kModel + 2, kModel + 3, kColor, kNormalMatrix, kNormalMatrix + 1,
                               kNormalMatrix + 2}) {
            glEnableVertexAttribArray(a);
            // A divisor of 1 advances the attribute once per body instead of once per vertex;
            // positions and normals keep the default of 0.
            glVertexAttribDivisor(a, 1);
        }
        PointInstances(mesh, 0);
    }
    glGenVertexArrays(1, &streamVao_);
    glBindVertexArray(streamVao_);
    glGenBuffers(1, &streamBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    // One vertex takes 32 bytes: position at 0, colour at 12, point size at 28.
    const auto stride = static_cast<GLsizei>(kStreamFloats * sizeof(float));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kSize);
    glVertexAttribPointer(kSize, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);
}

// Needs the GL context current, like the constructor. Deleting a name of 0 has no effect.
GlWorldRenderer::~GlWorldRenderer() {
    for (MeshBuffers& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.normals);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteBuffers(1, &mesh.instances);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteVertexArrays(1, &streamVao_);
}

void GlWorldRenderer::PointInstances(MeshBuffers& mesh, std::size_t firstInstance) {
    // Expects the mesh's vertex array bound.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // OpenGL 3.3 has no instanced draw with a starting instance, so the start is moved through the
    // attribute offsets instead: instance 3 begins at 3 * 29 * 4 = 348 bytes.
    const std::size_t base = firstInstance * kInstanceFloats * sizeof(float);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 16 * sizeof(float)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + (20 + column * 3) * sizeof(float)));
}

void GlWorldRenderer::DrawInstances(MeshBuffers& mesh, std::size_t first, std::size_t count) {
    // An empty range leaves both the GL state and the statistics untouched.
    if (count == 0) return;
    glBindVertexArray(mesh.vao);
    PointInstances(mesh, first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(count);
}

void GlWorldRenderer::UploadInstances(std::size_t kind, const std::vector<float>& data) {
    MeshBuffers& mesh = meshes_[kind];
    UploadStream(mesh.instances, mesh.capacity, data);
}

void GlWorldRenderer::Draw(const WorldDrawList& list, int width, int height) {
    stats_ = {};
    // Whatever the interface pass of the last frame left set.
    glDisable(GL_SCISSOR_TEST);
    // Colour and depth masks apply to glClear as well, so both must be open before it, or the last
    // frame would show through.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    glClearColor(list.skyColor.r, list.skyColor.g, list.skyColor.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is plain sky and the statistics stay at zero.
    if (!list.hasCamera) return;

    // Sort the bodies into their kinds' instance data: the opaque ones first, the ordinary before the mirrored ones
    // (whose faces turn the other way) and near to far, so that the depth test spares what lies hidden; then the
    // see-through ones.
    opaque_.clear();
    // Clearing keeps the vectors' memory, so later frames of similar size need few allocations.
    seeThrough_.clear();
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        instanceData_[k].clear();
        opaqueCounts_[k] = {};
    }
    const engine::Matrix4x4 viewProjection = list.projection * list.view;
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshInstance& m = list.meshes[i];
        // Distance is judged by the body's origin alone, not by its nearest surface.
        const float depth = list.view.MultiplyPoint3x4(m.transform.GetPosition()).z;
        if (m.color.a < kOpaque) {
            // The slot is a placeholder until the sorted bodies are packed below.
            seeThrough_.push_back({depth, i, 0});
            continue;
        }
        opaque_.push_back({depth, i, Mirrors(m.transform)});
    }
    // Camera space looks along -z: the most negative z is the farthest.
    std::sort(opaque_.begin(), opaque_.end(), [&](const Opaque& a, const Opaque& b) {
        const MeshKind ka = list.meshes[a.index].kind;
        const MeshKind kb = list.meshes[b.index].kind;
        // Kinds come first because each has its own buffer. Within a kind, ordinary bodies must
        // form one unbroken run before the mirrored ones, since two counts are all that describe
        // the ranges.
        if (ka != kb) return ka < kb;
        if (a.mirrored != b.mirrored) return b.mirrored;
        // Near first: a depth of -2 is greater than -9 and goes ahead of it.
        return a.depth > b.depth;
    });
    for (const Opaque& o : opaque_) {
        const MeshInstance& m = list.meshes[o.index];
        const auto k = static_cast<std::size_t>(m.kind);
        PushInstance(instanceData_[k], m);
        // These counts become the draw ranges: 4 ordinary and 2 mirrored mean instances 0 to 3,
        // then 4 and 5.
        ++(o.mirrored ? opaqueCounts_[k].mirrored : opaqueCounts_[k].ordinary);
    }
    // By kind, then far to near. Kinds go in one call each; the see-through bodies are thin pads, shadows and panes
    // that seldom overlap one another.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(), [&](const SeeThrough& a, const SeeThrough& b) {
        const MeshKind ka = list.meshes[a.index].kind;
        const MeshKind kb = list.meshes[b.index].kind;
        // The reverse of the opaque order, -9 before -2, so that nearer bodies blend over farther
        // ones. Equal depths keep their list order, which stops them from swapping between frames.
        return ka != kb ? ka < kb : a.depth < b.depth;
    });
    for (SeeThrough& s : seeThrough_) {
        const MeshInstance& m = list.meshes[s.index];
        const auto k = static_cast<std::size_t>(m.kind);
        // Read before the push, so it is this body's own index: after 6 opaque bodies of its kind,
        // the first see-through one gets slot 6.
        s.slot = instanceData_[k].size() / kInstanceFloats;
        PushInstance(instanceData_[k], m);
    }

    const std::size_t air = list.fog.mode == WorldFog::Mode::None ? 0 : 1;
    const GlProgram& meshProgram = meshPrograms_[air];
    const GlProgram& streamProgram = streamPrograms_[air];
    // glUniform calls act on the program in use, so each program must be made current before
    // setShading runs on it.
    glUseProgram(meshProgram.Id());
    float matrix[16];
    // GL expects columns one after another, so the translation ends up in elements 12 to 14 and no
    // transpose is requested.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) matrix[c * 4 + r] = viewProjection(r, c);
    // Normalised here because the shader takes the dot product as the cosine directly. The vector
    // points the way the light travels; the shader negates it.
    const engine::Vector3 light = list.light.direction.Normalized();
    const engine::Color lightColor = list.light.color * list.light.intensity;
    auto setShading = [&](const GlProgram& program) {
        // Both programs get the full set of values. Names a program does not use resolve to -1,
        // which GL ignores, so the clear variants need no branch.
        glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, matrix);
        glUniform3f(program.Uniform("uCamera"), list.cameraPosition.x, list.cameraPosition.y, list.cameraPosition.z);
        glUniform3f(program.Uniform("uLightDir"), light.x, light.y, light.z);
        glUniform3f(program.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(program.Uniform("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
        // The shader compares this number with 0 to 3, for none, linear, exponential and squared
        // exponential, so the enumerators must keep those values.
        glUniform1i(program.Uniform("uFogMode"), static_cast<int>(list.fog.mode));
        glUniform4f(program.Uniform("uFog"), list.fog.color.r, list.fog.color.g, list.fog.color.b, 1.0f);
        glUniform3f(program.Uniform("uFogParams"), list.fog.density, list.fog.start, list.fog.end);
    };
    setShading(meshProgram);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // A view from a left-handed world mirrors the picture, and with it which way the faces turn on screen.
    const bool viewMirrors = Mirrors(list.view);
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        MeshBuffers& mesh = meshes_[k];
        glBindVertexArray(mesh.vao);
        // Uploads the see-through bodies along with the opaque ones; the later pass draws from
        // this buffer without another upload.
        UploadInstances(k, instanceData_[k]);
        // Only closed bodies hide their back faces; a quad shows from both sides.
        if (static_cast<MeshKind>(k) == MeshKind::Quad)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        const OpaqueCounts counts = opaqueCounts_[k];
        // A mirroring view and a mirrored body cancel out, so the two ranges need opposite
        // windings. With the wrong one, culling would remove the front faces and show the inside.
        glFrontFace(viewMirrors ? GL_CW : GL_CCW);
        DrawInstances(mesh, 0, counts.ordinary);
        glFrontFace(viewMirrors ? GL_CCW : GL_CW);
        DrawInstances(mesh, counts.ordinary, counts.mirrored);
    }
    glFrontFace(GL_CCW);
    // The ribbons and see-through bodies that follow are drawn from both sides.
    glDisable(GL_CULL_FACE);

    // The threads and particles, then the see-through bodies over everything solid.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(streamProgram.Id());
    setShading(streamProgram);
    // The height in pixels of one unit at w = 1. With a 60 degree vertical field of view and 600
    // rows, that is 1.732 * 600 * 0.5, about 520.
    glUniform1f(streamProgram.Uniform("uPixelsPerUnit"), list.projection(1, 1) * static_cast<float>(height) * 0.5f);
    // Depth writes are still on, so threads and points can hide see-through bodies behind them.
    DrawStream(list);

    if (!seeThrough_.empty()) {
        glUseProgram(meshProgram.Id());
        // See-through bodies are still tested against the depth of what was drawn before, but do
        // not write their own, so one cannot cut a hole in another.
        glDepthMask(GL_FALSE);
        for (std::size_t begin = 0; begin < seeThrough_.size();) {
            const MeshKind kind = list.meshes[seeThrough_[begin].index].kind;
            std::size_t end = begin + 1;
            // Extends the run while kind and slot continue. Slots were handed out in this same
            // sorted order, so a kind forms one run: slots 6, 7 and 8 become a single call with
            // first 6 and count 3.
            while (end < seeThrough_.size() && list.meshes[seeThrough_[end].index].kind == kind &&
                   seeThrough_[end].slot == seeThrough_[end - 1].slot + 1)
                ++end;
            DrawInstances(meshes_[static_cast<std::size_t>(kind)], seeThrough_[begin].slot, end - begin);
            begin = end;
        }
        // Left off, this would also block depth writes for whatever draws next.
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Expects the stream program in use with its uniforms set. Triangles for the lines and then the
// points go into one array, sent in one upload and drawn as two ranges.
void GlWorldRenderer::DrawStream(const WorldDrawList& list) {
    streamData_.clear();
    // Each segment as a ribbon of its width, turned to face the camera.
    for (const LineSegment& line : list.lines) {
        const engine::Vector3 along = line.to - line.from;
        const engine::Vector3 toCamera = list.cameraPosition - (line.from + line.to) * 0.5f;
        // Perpendicular to both the line and the direction to the camera, so the ribbon's flat
        // side faces the viewer.
        engine::Vector3 side = engine::Vector3::Cross(along, toCamera);
        const float length = side.Magnitude();
        // The cross product vanishes for a segment of no length or one aimed straight at the
        // camera. Neither has a visible side, and the division below would fail.
        if (length < 1e-8f) continue;
        // Dividing by the length and scaling by half the width gives the offset to one edge: 0.075
        // for a width of 0.15.
        side = side * (line.width * 0.5f / length);
        const engine::Vector3 corners[4] = {line.from - side, line.from + side, line.to - side, line.to + side};
        const engine::Color colors[4] = {line.fromColor, line.fromColor, line.toColor, line.toColor};
        // Two triangles sharing the diagonal from corner 0 to corner 3; their winding does not
        // matter with culling off.
        for (const int i : {0, 1, 3, 0, 3, 2}) {
            streamData_.insert(streamData_.end(), {corners[i].x, corners[i].y, corners[i].z});
            PushColor(streamData_, colors[i]);
            // Fills the point size slot to keep the stride; triangles ignore it.
            streamData_.push_back(0.0f);
        }
    }
    // Taken before the points are added, so it is both the line count and the first point's index:
    // two segments give 96 floats, or 12 vertices.
    const auto lineVertices = static_cast<GLsizei>(streamData_.size() / kStreamFloats);
    for (const WorldPoint& point : list.points) {
        streamData_.insert(streamData_.end(), {point.position.x, point.position.y, point.position.z});
        PushColor(streamData_, point.color);
        streamData_.push_back(point.size);
    }
    const auto pointVertices = static_cast<GLsizei>(streamData_.size() / kStreamFloats) - lineVertices;
    if (streamData_.empty()) return;
    glBindVertexArray(streamVao_);
    UploadStream(streamBuffer_, streamCapacity_, streamData_);
    if (lineVertices > 0) {
        glDrawArrays(GL_TRIANGLES, 0, lineVertices);
        ++stats_.drawCalls;
    }
    if (pointVertices > 0) {
        // Without this, GL ignores the size written by the vertex shader and uses its fixed point
        // size.
        glEnable(GL_PROGRAM_POINT_SIZE);
        glDrawArrays(GL_POINTS, lineVertices, pointVertices);
        ++stats_.drawCalls;
    }
}

}  // namespace view
