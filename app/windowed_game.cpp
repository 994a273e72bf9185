/*
 * Paces fixed simulation steps against a steady clock and draws once per pass of the loop, however
 * many steps that pass ran. The window must open before the engine exists, so the engine is handed
 * to each later call instead of being stored. PNG files are made from what the view drew last, so
 * each capture follows a Draw.
 */
#include "app/windowed_game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"

namespace {

// Equals the frame length main uses for headless runs; the two must stay the same for a timeline
// to play out identically in both.
constexpr double kStep = 1.0 / 60.0;
// The most real time one drawn frame catches up on.
constexpr double kMostOwed = 0.25;

// silkhunt-YYYYMMDD-HHMMSS.png in the working folder, with -2, -3, ... when taken within one second.
std::filesystem::path ScreenshotName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path name = std::string("silkhunt-") + stamp + ".png";
    std::error_code ignored;
    // exists returns false on an error, so the search ends in that case too, and a failed write is
    // then reported by WritePicture.
    for (int n = 2; std::filesystem::exists(name, ignored); ++n)
        name = std::string("silkhunt-") + stamp + "-" + std::to_string(n) + ".png";
    return name;
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::Open(const Options& options, std::string& error) {
    view::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    std::unique_ptr<view::SdlWindow> window = view::SdlWindow::Open(windowOptions, error);
    if (!window) return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<WindowedGame>(new WindowedGame(options, std::move(window)));
}

WindowedGame::WindowedGame(const Options& options, std::unique_ptr<view::SdlWindow> window)
    : window_(std::move(window)),
      view_(std::make_unique<view::GameView>()),
      interface_(std::make_unique<view::InterfaceView>()),
      audio_(std::make_unique<view::SdlAudio>()),
      screenshot_(options.screenshotFile),
      framesDir_(options.framesDir),
      frameEvery_(options.frameEvery) {
    // The callback keeps this object's address, so the object must stay where it was built; Open
    // hands it out only behind a pointer.
    view_->SetInterfacePass([this](int width, int height) { interface_->Draw(width, height); });
}

void WindowedGame::DescribeScreen(engine::Engine& engine) {
    window_->DescribeScreen(engine.Services().Get<engine::Screen>());
    window_->DescribeDevice(engine.Services().Get<engine::GraphicsDevice>());
}

void WindowedGame::Run(engine::Engine& engine, std::optional<double> seconds, const std::atomic<bool>& interrupted) {
    using Clock = std::chrono::steady_clock;
    engine::InputSystem* input = engine.GetSystem<engine::InputSystem>();
    engine::Screen& screen = engine.Services().Get<engine::Screen>();
    // Rounds to the nearest frame, as the headless run does: 0.01 s is 0.6 of a frame and becomes
    // 1. -1 stands for no limit.
    const long long lastFrame = seconds ? static_cast<long long>(*seconds * 60.0 + 0.5) : -1;
    long long frames = 0;
    // Real time not yet simulated. The rest below one step carries over: at 144 Hz a pass adds
    // about 6.9 ms, so a step runs on every second or third pass.
    double owed = 0;
    double nextPicture = 0;
    auto last = Clock::now();
    auto timeUp = [&] { return lastFrame >= 0 && frames >= lastFrame; };
    while (!interrupted && !engine.QuitHandled() && !timeUp()) {
        const view::SdlWindow::Requests requests = window_->Poll(input, screen);
        if (requests.quit) break;
        const auto now = Clock::now();
        // After a stall of 2 s only 0.25 s is owed, about 15 steps; the remainder is dropped.
        owed = std::min(owed + std::chrono::duration<double>(now - last).count(), kMostOwed);
        last = now;
        // The stop conditions are tested again for each step, so a catch-up burst cannot run past
        // the last frame.
        while (owed >= kStep && !timeUp() && !engine.QuitHandled()) {
            engine.RunFrame(kStep);
            ++frames;
            owed -= kStep;
        }
        audio_->Update();
        const int width = window_->Width();
        const int height = window_->Height();
        view_->Draw(engine, width, height);
        if (requests.screenshot) {
            const std::filesystem::path name = ScreenshotName();
            if (WritePicture(name)) std::fprintf(stderr, "silkhunt: screenshot written to %s\n", name.c_str());
        }
        // The tolerance keeps a time summed from many steps, which may fall just short of the due
        // time, from delaying a picture by one pass. The first is due at 0.
        if (!framesDir_.empty() && engine.Time().unscaledTime + 1e-9 >= nextPicture) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%05lld.png", ++framesWritten_);
            // One failure is reported; the film stops there rather than repeating it every frame.
            if (!WritePicture(std::filesystem::path(framesDir_) / name)) framesDir_.clear();
            // Counts from the due time and not from the current time, so small delays do not add
            // up.
            nextPicture += frameEvery_;
        }
        window_->Present();
        // A swap that does not wait for the display (no vsync, or an offscreen driver that claims it) would spin:
        // the loop keeps to the display's rate by itself.
        const int rate = std::max(screen.refreshRate, 1);
        // Measured from the start of the pass, so the work done counts towards the interval: 16666
        // µs at 60 Hz. If that moment has passed, there is no wait.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / rate));
    }
}

// Having no screenshot to write counts as success. The scene is drawn again because a quit can
// leave the loop before the latest state is drawn.
bool WindowedGame::WriteFinalScreenshot(engine::Engine& engine) {
    if (screenshot_.empty()) return true;
    view_->Draw(engine, window_->Width(), window_->Height());
    return WritePicture(screenshot_);
}

bool WindowedGame::WritePicture(const std::filesystem::path& file) {
    std::string error;
    if (view::WritePng(file, view_->Capture(window_->Width(), window_->Height()), error)) return true;
    std::fprintf(stderr, "silkhunt: the picture %s cannot be written: %s\n", file.c_str(), error.c_str());
    return false;
}
