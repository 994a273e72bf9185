#pragma once
// One drawn frame of the game: the world draw list built from the current engine's scenes, replayed by the GL
// renderer, then the interface pass over it. Also reads the frame back as a picture.
//
//   [X] the world through the main camera, at the drawable's size
//   [X] an interface pass, run after the world with the same viewport (see SetInterfacePass)
//   [X] reading the drawn frame back (screenshots, films, tests)
#include <functional>
#include <memory>

#include "view/gl_world_renderer.h"
#include "view/png_writer.h"
#include "view/world_draw_builder.h"
#include "view/world_draw_list.h"

namespace engine {
class Engine;
}

namespace view {

class GameView {
public:
    // Draws the interface over the world: canvases, texts, buttons; given the frame's size in pixels.
    using InterfacePass = std::function<void(int width, int height)>;

    // Needs a current OpenGL 3.3 core context, which must outlive the view.
    GameView();

    void SetInterfacePass(InterfacePass pass) { interfacePass_ = std::move(pass); }
    // Draws a frame of `engine` (the current engine) into the bound framebuffer of width x height pixels.
    void Draw(engine::Engine& engine, int width, int height);
    // The frame last drawn, read back from the bound framebuffer.
    RgbaImage Capture(int width, int height) const;

    const WorldDrawList& WorldList() const { return world_; }
    const GlWorldRenderer::Stats& WorldStats() const { return renderer_->LastStats(); }

private:
    WorldDrawBuilder builder_;
    WorldDrawList world_;
    std::unique_ptr<GlWorldRenderer> renderer_;
    InterfacePass interfacePass_;
};

}  // namespace view
