#pragma once
// The window, its OpenGL context and its events; the only place that calls SDL.
//
//   [X] a resizable window with an OpenGL 3.3 core context (double-buffered, depth buffer, vsync when offered)
//   [X] SDL's offscreen driver on request (tests, machines without a display)
//   [X] keys into the engine's keyboard (letters, digits, arrows, Space, Return, Escape, Tab, Backspace, Shift,
//       Control, Alt); W A S D and the arrows also push the on-screen joystick
//   [X] the mouse's left button, and touches (which SDL turns into that button), as the engine's pointer, in
//       screen pixels from the bottom-left corner
//   [X] the window's size into the engine's screen record (all of it safe), the display's refresh rate
//   [X] the close button, Escape and Q ask to quit; F12 asks for a screenshot
//   [ ] several fingers at once, text input, game controllers
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
struct GraphicsDevice;
class InputSystem;
struct Screen;
}  // namespace engine

namespace view {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Silk Hunt";
    // SDL's offscreen video driver: no display needed, nothing shown.
    bool offscreen = false;
};

class SdlWindow {
public:
    // What the window's events asked of the frame loop since the last Poll.
    struct Requests {
        bool quit = false;
        bool screenshot = false;
    };

    // The window with a current GL context; null, with the reason in `error`, when none can be opened.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the pending events to the engine's input (when given) and keeps `screen` at the window's size.
    Requests Poll(engine::InputSystem* input, engine::Screen& screen);
    // Writes the window's current size and the display's refresh rate into `screen`.
    void DescribeScreen(engine::Screen& screen) const;
    // Writes what the driver says of the device into `device`.
    void DescribeDevice(engine::GraphicsDevice& device) const;
    // Shows the frame drawn since the last call.
    void Present();

    // The drawable size in pixels.
    int Width() const;
    int Height() const;
    // The GL driver's description of itself ("llvmpipe (LLVM 15.0.6, 256 bits)").
    const std::string& RendererName() const { return rendererName_; }
    // The video memory the driver reports, in megabytes; 0 when it says nothing.
    long long VideoMemoryMegabytes() const { return videoMemory_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string rendererName_;
    long long videoMemory_ = 0;
    // The direction keys held, for the joystick push.
    bool up_ = false, down_ = false, left_ = false, right_ = false;
};

}  // namespace view
