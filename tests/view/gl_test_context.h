#pragma once
// A hidden window with an OpenGL 3.3 core context for pixel tests, under SDL's offscreen video driver (no
// display needed; Mesa's software renderer draws). Available() is false, with the reason, where no context can
// be made, and the pixel tests skip.
#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace viewtest {

class GlTestContext {
public:
    GlTestContext(int width, int height) : width_(width), height_(height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            reason_ = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            reason_ = SDL_GetError();
            return;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) reason_ = SDL_GetError();
    }
    ~GlTestContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool Available() const { return context_ != nullptr; }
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
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string reason_;
    std::vector<uint8_t> pixels_;
};

}  // namespace viewtest
