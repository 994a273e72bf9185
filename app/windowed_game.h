#pragma once
// The game in a window: the window is opened before the game is built, then frames run on the simulation's
// fixed step of 1/60 s (as many as the real time since the last drawn frame asks for, at most a quarter of a
// second's worth, so a slow machine plays slower rather than jumping), and one frame is drawn after them at
// the display's rate. The game simulates exactly as headless: the same timeline gives the same files.
//
// Pictures: F12 writes silkhunt-<UTC time>.png into the working folder; --screenshot writes the last frame
// when the game stops; --frames-dir writes frame-00001.png, ... every --frame-every seconds of game time.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "view/game_view.h"
#include "view/interface_view.h"
#include "view/sdl_audio.h"
#include "view/sdl_window.h"

namespace engine {
class Engine;
}

class WindowedGame {
public:
    // The window and its view; null, with the reason in `error`, when no display can be opened.
    static std::unique_ptr<WindowedGame> Open(const Options& options, std::string& error);

    // Gives the engine the window's shape (its screen record follows the window from now on) and the graphics
    // device's description.
    void DescribeScreen(engine::Engine& engine);
    // Runs and draws frames until `seconds` of game time have passed (none: until the player quits), a quit was
    // handled or `interrupted` is set.
    void Run(engine::Engine& engine, std::optional<double> seconds, const std::atomic<bool>& interrupted);
    // Draws the final state and writes it where --screenshot asked; false (reported) when it cannot be written.
    bool WriteFinalScreenshot(engine::Engine& engine);

private:
    WindowedGame(const Options& options, std::unique_ptr<view::SdlWindow> window);
    bool WritePicture(const std::filesystem::path& file);

    std::unique_ptr<view::SdlWindow> window_;
    std::unique_ptr<view::GameView> view_;
    std::unique_ptr<view::InterfaceView> interface_;
    std::unique_ptr<view::SdlAudio> audio_;
    std::string screenshot_;
    std::string framesDir_;
    double frameEvery_ = 0.5;
    long long framesWritten_ = 0;
};
