#pragma once
// A window with an OpenGL 3.3 core context for pixel tests, under SDL's offscreen video driver (no display
// needed; Mesa's software renderer draws). Available() is false, with the reason, where no context can
// be made, and the pixel tests skip.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view/sdl_window.h"

namespace viewtest {

class GlTestContext {
public:
    // Through the view's own window, which keeps the GL driver loaded until the process ends.
    GlTestContext(int width, int height) : width_(width), height_(height) {
        view::WindowOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        window_ = view::SdlWindow::Open(options, reason_);
    }
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool Available() const { return window_ != nullptr; }
    const std::string& Reason() const { return reason_; }

    void Clear(float r, float g, float b) {
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The whole frame, rows from the top, RGBA.
    void Read() {
        glFinish();
        pixels_.assign(static_cast<std::size_t>(width_ * height_ * 4), 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    // The pixel at (x, y) from the top-left, of the last Read().
    std::array<int, 3> At(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(((height_ - 1 - y) * width_ + x) * 4);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    std::unique_ptr<view::SdlWindow> window_;
    std::string reason_;
    std::vector<uint8_t> pixels_;
};

}  // namespace viewtest
