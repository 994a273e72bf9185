#pragma once
// Replays a UiDrawList with OpenGL 3.3 core (GL only here, through libepoxy).
//
//  [X] One vertex buffer and one index buffer, grown when a frame needs more and reused every frame.
//  [X] One shader; straight alpha blending; a scissor per command's clip rectangle.
//  [X] The glyph page as a one-channel texture read as white with coverage, uploaded only when it changed.
//  [X] A draw call per command (a run of one texture and clip rectangle): a full HUD is a handful.
//  [ ] Pictures (RGBA textures by sprite name): no picture ships yet, so none is uploaded.
//
// Create it with the GL context current and destroy it the same way; it leaves the depth test and face
// culling off, and blending on, after a replay.
#include <cstdint>
#include <memory>

#include "view/gl_program.h"
#include "view/ui_draw_list.h"

namespace view {

class GlyphPage;

class GlUiRenderer {
public:
    // Null, with the driver's message logged, when the shader cannot be built.
    static std::unique_ptr<GlUiRenderer> Create();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Draws `list` over what the framebuffer holds, for a `width` x `height` pixel viewport.
    void Render(const UiDrawList& list, const GlyphPage* page, int width, int height);
    int DrawCallsLastFrame() const { return drawCalls_; }

private:
    GlUiRenderer() = default;
    void UploadPage(const GlyphPage& page);

    GlProgram program_;
    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0, pageTexture_ = 0;
    int screenUniform_ = -1;
    std::size_t vboBytes_ = 0, iboBytes_ = 0;
    uint64_t pageVersion_ = 0;
    int drawCalls_ = 0;
    std::unique_ptr<GlyphPage> blank_;
};

}  // namespace view
