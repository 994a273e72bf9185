/*
 * Draws the interface from a list of vertices, indices and clipped commands, all through one
 * shader and one texture. Create sets up the GL objects and their lasting state once; Render
 * refreshes the glyph page if its version changed, uploads the frame's geometry, then issues the
 * commands in list order, so later ones cover earlier ones. Buffer capacities and the uploaded
 * page version carry over between frames.
 */
#include "view/gl_ui_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "view/glyph_page.h"

namespace view {
namespace {

// Positions are pixels from the top left with y down. On an 800 x 600 screen, (400, 150) becomes
// (0, 0.5) in clip space, where y points up.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D page;
out vec4 outColor;
void main() { outColor = fragmentColor * texture(page, fragmentUv); }
)";

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create() {
    std::unique_ptr<GlUiRenderer> renderer(new GlUiRenderer());
    renderer->program_ = GlProgram("interface", kVertexShader, kFragmentShader);
    // The GL names are still 0 here, so the destructor has only the empty program to deal with.
    if (!renderer->program_.Ok()) return nullptr;
    renderer->screenUniform_ = renderer->program_.Uniform("screen");
    glUseProgram(renderer->program_.Id());
    // A uniform goes to the program in use and stays with it, so the sampler is tied to texture
    // unit 0 just once.
    glUniform1i(renderer->program_.Uniform("page"), 0);

    glGenVertexArrays(1, &renderer->vao_);
    glGenBuffers(1, &renderer->vbo_);
    glGenBuffers(1, &renderer->ibo_);
    glBindVertexArray(renderer->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->vbo_);
    // The vertex array records this binding, so Render gets the index buffer back by binding the
    // array. The GL_ARRAY_BUFFER binding is not recorded, which is why Render binds vbo_ itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, renderer->ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    glGenTextures(1, &renderer->pageTexture_);
    glBindTexture(GL_TEXTURE_2D, renderer->pageTexture_);
    // The default minifying filter expects mipmaps; with none uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns white with the stored byte as alpha, so the vertex colour tints glyphs and
    // flat shapes alike.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    return renderer;
}

GlUiRenderer::~GlUiRenderer() {
    if (pageTexture_) glDeleteTextures(1, &pageTexture_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::UploadPage(const GlyphPage& page) {
    if (page.Version() == pageVersion_) return;
    glBindTexture(GL_TEXTURE_2D, pageTexture_);
    // Rows hold one byte per pixel, so the default alignment of 4 would misread a page width not
    // divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Version 0 means no upload yet: the first one allocates the texture, later ones overwrite it
    // in place.
    if (pageVersion_ == 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphPage::kSize, GlyphPage::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     page.Pixels().data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphPage::kSize, GlyphPage::kSize, GL_RED, GL_UNSIGNED_BYTE,
                        page.Pixels().data());
    pageVersion_ = page.Version();
}

void GlUiRenderer::Render(const UiDrawList& list, const GlyphPage* page, int width, int height) {
    // Reset before the early return, so an empty frame reports no draw calls.
    drawCalls_ = 0;
    if (list.Commands().empty() || width <= 0 || height <= 0) return;
    if (page) {
        UploadPage(*page);
    } else if (pageVersion_ == 0) {
        // Without glyphs, a page of one white block still serves the flat shapes.
        if (!blank_) blank_ = std::make_unique<GlyphPage>();
        UploadPage(*blank_);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses its own factors so coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_.Id());
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pageTexture_);
    glBindVertexArray(vao_);

    const std::size_t vertexBytes = list.Vertices().size() * sizeof(UiVertex);
    const std::size_t indexBytes = list.Indices().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertexBytes > vboBytes_) {
        // Twice the need is reserved: 1000 bytes allocate 2000, so a slightly larger next frame
        // fits without a new allocation.
        vboBytes_ = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list.Vertices().data());
    if (indexBytes > iboBytes_) {
        iboBytes_ = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.Indices().data());

    for (const UiDrawCommand& command : list.Commands()) {
        const UiClipRect& c = command.clip;
        // Clip rectangles start at the top, GL's scissor at the bottom: height 600, y 10 and clip
        // height 50 give 600 - 10 - 50 = 540.
        glScissor(static_cast<GLint>(c.x), static_cast<GLint>(static_cast<float>(height) - c.y - c.height),
                  static_cast<GLsizei>(c.width), static_cast<GLsizei>(c.height));
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(command.firstIndex) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    // The scissor also limits glClear, so leaving it on would confine a later clear to the last
    // clip rectangle.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace view
