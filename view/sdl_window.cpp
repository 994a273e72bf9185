/*
 * Opens an SDL window with an OpenGL context, feeds its events to the engine and shows finished
 * frames. Open picks a video driver, creates window and context in that order and reads what the
 * driver says of itself; on failure it returns null and fills in the error. Each frame the caller
 * runs Poll, which drains the event queue, keeps the engine's screen record at the window's size
 * and returns quit and screenshot requests, and then Present. The direction flags live on between
 * polls, because SDL reports only changes of a key.
 */
#include "view/sdl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/input_system.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"

namespace view {
namespace {

using engine::KeyCode;

// Gives the engine's key for an SDL key, or nothing for keys the engine is not told about. The two
// ranges are mapped by offset (SDLK_c becomes A + 2), which needs KeyCode to number A to Z and
// Alpha0 to Alpha9 without gaps.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return std::nullopt;
    }
}

// SDL counts window pixels from the top-left corner, the engine's screen from the bottom-left.
engine::Vector2 ScreenPoint(int x, int y, int height) {
    // In a window 960 high, y = 100 becomes 860. The height must be in the same units as the mouse
    // events, so it comes from the window's size and not from the drawable's.
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

constexpr GLenum kDedicatedVideoMemoryNvx = 0x9047;  // in kilobytes

// Keeps the loaded GL driver's libraries loaded until the process ends. Mesa allocates some state once per
// process and frees it never; unloading the driver with the window strands that memory where nothing can name
// it (the checked build reports it as leaked from an unknown place), and a window opened later pays for
// loading the driver again.
void KeepGlDriverLoaded() {
    // Visits every shared object in the process; returning 0 from the callback continues to the
    // next one, so all matching libraries are covered and not just the first.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            static constexpr std::array<std::string_view, 7> kDriverParts{
                "_dri.so", "libEGL_mesa", "libGLX_mesa", "libgallium", "libglapi", "libLLVM", "libdrm"};
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (const std::string_view part : kDriverParts)
                if (name.find(part) != std::string_view::npos) {
                    // RTLD_NOLOAD loads nothing new, it only finds the library already in memory,
                    // and RTLD_NODELETE then marks that one to stay. The returned handle is not
                    // needed for the mark to hold.
                    dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // SDL chooses its driver during SDL_InitSubSystem, so the hints have to be set before it.
    if (options.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");  // no compositor to ask: spares its client's complaint
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back on drivers that show nothing when no display answers; those count only when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=offscreen the offscreen driver passes; with the variable unset and
    // options.offscreen false, the same driver means that SDL found no display, and opening fails.
    if ((driver == "offscreen" || driver == "dummy") && !options.offscreen && !(asked && driver == asked)) {
        // No SdlWindow exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display answers; SDL_VIDEODRIVER=offscreen draws without one";
        return nullptr;
    }
    // From here on the object owns the video subsystem, so an early return cleans up through the
    // destructor. The private constructor rules out std::make_unique.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // These attributes apply to windows and contexts created after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        // The message is copied before the return destroys the window object, whose SDL calls
        // could replace it.
        error = SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);  // where the driver offers it
    // Creating the context is what brings the driver's libraries into the process, so an earlier
    // call would find none of them.
    KeepGlDriverLoaded();
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) window->rendererName_ = name;
    // The query is valid only where the driver names the extension; elsewhere videoMemory_ stays
    // 0. A reading of 8388608 kilobytes becomes 8192 megabytes.
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(kDedicatedVideoMemoryNvx, &kilobytes);
        window->videoMemory_ = kilobytes / 1024;
    }
    return window;
}

// Releases in the reverse order of creation. The null checks serve a window that Open gave up on
// halfway.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts drawable pixels, the unit of GL viewports. DescribeScreen and the mouse events use the
// window's own size, which display scaling can make different.
int SdlWindow::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void SdlWindow::DescribeScreen(engine::Screen& screen) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // SetResolution is called only on a real change, so a repeated call with the same size does
    // not touch the resolution.
    if (w != screen.width || h != screen.height) screen.SetResolution(w, h);
    SDL_DisplayMode mode;
    // A refresh rate of 0 means that SDL does not know it; the record then keeps its earlier
    // value.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) screen.refreshRate = mode.refresh_rate;
}

void SdlWindow::DescribeDevice(engine::GraphicsDevice& device) const {
    device.name = rendererName_;
    device.videoMemoryMegabytes = videoMemory_;
}

SdlWindow::Requests SdlWindow::Poll(engine::InputSystem* input, engine::Screen& screen) {
    Requests requests;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, nullptr, &windowHeight);
    bool directionChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: requests.quit = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    DescribeScreen(screen);
                    // Mouse events later in the same queue are flipped against the new height.
                    windowHeight = screen.height;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                const SDL_Keycode key = event.key.keysym.sym;
                if (down && (key == SDLK_ESCAPE || key == SDLK_q)) requests.quit = true;
                if (down && key == SDLK_F12 && !event.key.repeat) requests.screenshot = true;
                // Key repeats end here, so the engine sees one press per key held down.
                if (event.key.repeat) break;
                bool* held = key == SDLK_w || key == SDLK_UP      ? &up_
                             : key == SDLK_s || key == SDLK_DOWN  ? &down_
                             : key == SDLK_a || key == SDLK_LEFT  ? &left_
                             : key == SDLK_d || key == SDLK_RIGHT ? &right_
                                                                  : nullptr;
                // The flags are updated before the check for a null input, so they stay current
                // while no input is given.
                if (held && *held != down) {
                    *held = down;
                    directionChanged = true;
                }
                if (!input) break;
                if (const std::optional<KeyCode> code = KeyOf(key)) {
                    if (down)
                        input->PressKey(*code);
                    else
                        input->ReleaseKey(*code);
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (input && event.button.button == SDL_BUTTON_LEFT)
                    input->PressPointer(ScreenPoint(event.button.x, event.button.y, windowHeight));
                break;
            case SDL_MOUSEBUTTONUP:
                if (input && event.button.button == SDL_BUTTON_LEFT) {
                    // The pointer is moved first so that the release happens where the button went
                    // up, even without a motion event just before.
                    input->MovePointer(ScreenPoint(event.button.x, event.button.y, windowHeight));
                    input->ReleasePointer();
                }
                break;
            case SDL_MOUSEMOTION:
                if (input) input->MovePointer(ScreenPoint(event.motion.x, event.motion.y, windowHeight));
                break;
            default: break;
        }
    }
    // One push per poll, with the state after the last event: up and right give (1, 1), left and
    // right together cancel to 0, and letting go of everything pushes (0, 0). Without a change
    // nothing is pushed.
    if (input && directionChanged)
        input->PushStickFromKeys({(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f),
                                  (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)});
    return requests;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace view
