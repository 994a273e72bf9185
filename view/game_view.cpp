/*
 * Draws a frame in a fixed order: the scene becomes a draw list, the GL renderer replays it, and
 * the optional interface pass paints on top. Capture then reads the bound framebuffer, so it has
 * to run before something else is drawn or bound there.
 */
#include "view/game_view.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace view {

GameView::GameView() : renderer_(std::make_unique<GlWorldRenderer>()) {}

void GameView::Draw(engine::Engine& engine, int width, int height) {
    builder_.Build(engine, world_);
    renderer_->Draw(world_, width, height);
    if (interfacePass_) {
        glViewport(0, 0, width, height);
        interfacePass_(width, height);
    }
}

RgbaImage GameView::Capture(int width, int height) const {
    RgbaImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(row * static_cast<std::size_t>(image.height));
    // Zero or negative sizes end here, before GL is asked to read them.
    if (image.pixels.empty()) return image;
    // Rows must arrive without padding; an alignment of 8 would pad odd widths beyond the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With height 5 the loop swaps rows 0 and 4, then 1 and 3; row 2 stays.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads from the bottom row up; pictures start at the top.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         image.pixels.begin() +
                             static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image.height - 1 - y)));
    // The frame is opaque whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace view
