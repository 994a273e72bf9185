// The game's executable: chooses the data folder, builds the game's runtime on it (which loads the boot scene)
// and runs frames of 1/60 s, in a window in real time or headless and fast-forwarded, until the time is up or
// the player quits.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/options.h"
#include "app/windowed_game.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/input_timeline.h"
#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "core/economy/data_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/runtime.h"
#include "game/scene_snapshot.h"

namespace {

// Set by the signal handler and read between frames by both run loops, so an interrupted run still
// passes through the pause, quit and save steps in main instead of dying in the middle of a frame.
std::atomic<bool> g_interrupted{false};

void OnSignal(int) { g_interrupted = true; }

// Game time starts at the real date, so that dates stored by the game stay meaningful, and advances by the
// frames run: a window and a headless run of the same timeline simulate the same game.
std::unique_ptr<engine::Clock> MakeClock() {
    engine::RealClock real;
    return std::make_unique<engine::ManualClock>(real.UnixMillis(), real.UtcOffsetSeconds(real.UnixMillis() / 1000));
}

void RunHeadless(engine::Engine& eng, double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.01 s gives 0.6 + 0.5 = 1.1,
    // so one frame, and 0 s gives 0.5, so none. With the parser's limit of 1e9 s the count is at
    // most 6e10.
    const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames && !g_interrupted && !eng.QuitHandled(); ++i) eng.RunFrame(kFrame);
}

// Lets requests started by the last frames (the quit trigger stores the time reference) complete and be
// handled, for at most a few seconds.
void FinishRequests(engine::Engine& eng, engine::NetworkSystem& network) {
    using clock = std::chrono::steady_clock;
    // Measured on the steady clock even in a headless run, because replies take real time however
    // fast the game time goes.
    const auto deadline = clock::now() + std::chrono::seconds(3);
    // Three turns in a row must find nothing in flight before the loop ends. A pending request
    // restarts the count, since handling its reply may start another one.
    int settleFrames = 3;
    while (settleFrames > 0 && clock::now() < deadline) {
        if (network.Http().InFlight() > 0) {
            network.Http().Drain(0.05);
            settleFrames = 3;
        } else {
            --settleFrames;
        }
        eng.RunFrame(1.0 / 60.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "silkhunt: %s\n%s", parsed.error.c_str(), UsageText());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    if (!options.framesDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.framesDir, error);
        if (!std::filesystem::is_directory(options.framesDir, error)) {
            std::fprintf(stderr, "silkhunt: the frames folder %s cannot be made\n", options.framesDir.c_str());
            return 2;
        }
    }
    // The window first: without a display nothing else is worth doing.
    std::unique_ptr<WindowedGame> windowed;
    if (!options.headless) {
        std::string problem;
        windowed = WindowedGame::Open(options, problem);
        if (!windowed) {
            std::fprintf(stderr, "silkhunt: no window can be opened (%s); run with --headless to play without one\n",
                         problem.c_str());
            return 1;
        }
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DataFolder::DefaultPath("silkhunt") : std::filesystem::path(options.dataDir);
    if (dataDir.empty()) {
        std::fprintf(stderr, "silkhunt: no data folder could be chosen; pass --data-dir DIR\n");
        return 2;
    }
    if (!options.dumpFile.empty()) {
        const std::string problem = game::SceneSnapshot::TargetProblem(options.dumpFile, dataDir);
        if (!problem.empty()) {
            std::fprintf(stderr, "silkhunt: refusing to write the scene snapshot to %s: %s\n",
                         options.dumpFile.c_str(), problem.c_str());
            return 2;
        }
    }
    // One game per data folder; a folder that cannot be written still lets the game run, without saving.
    const engine::DataFolder folder(dataDir);
    const engine::DataFolderLock lock(folder);
    if (lock.GetState() == engine::DataFolderLock::State::HeldElsewhere) {
        std::fprintf(stderr, "silkhunt: the data folder %s is in use: %s\n", dataDir.c_str(), lock.Problem().c_str());
        return 1;
    }
    if (lock.GetState() == engine::DataFolderLock::State::Held) engine::FileStore(folder).RemoveStaleTemporaries();
    if (!engine::IsWritableFolder(folder))
        std::fprintf(stderr, "silkhunt: warning: the data folder %s is not writable; progress will not be saved\n",
                     dataDir.c_str());

    game::RuntimeOptions setup;
    setup.clock = MakeClock();
    setup.contentRoot = SILK_CONTENT_DIR;
    setup.dataFolder = dataDir;
    setup.autopilot = options.autopilot;
    setup.timeUrl = options.timeUrl;
    if (!options.kitConfig.empty()) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(options.kitConfig, error)) {
            std::fprintf(stderr, "silkhunt: the kit configuration %s cannot be read\n", options.kitConfig.c_str());
            return 2;
        }
        setup.kitConfig = options.kitConfig;
    }
    if (!options.inputFile.empty()) {
        engine::InputTimeline timeline = engine::InputTimeline::Load(options.inputFile);
        if (!timeline.Ok()) {
            std::fprintf(stderr, "silkhunt: the input timeline %s cannot be used\n", options.inputFile.c_str());
            return 2;
        }
        setup.timeline = std::move(timeline);
    }

    int exitCode = 0;
    bool saveFailed = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Kept beyond the engine: it is saved once more after the engine is gone.
    std::shared_ptr<engine::Preferences> preferences;
    {
        std::unique_ptr<game::Runtime> runtime = game::BuildRuntime(std::move(setup));
        if (!runtime) {
            std::fprintf(stderr, "silkhunt: the data folder %s cannot be created\n", dataDir.c_str());
            return 1;
        }
        engine::Engine& eng = runtime->Engine();
        preferences = eng.Storage().SharedPrefs();
        if (windowed) {
            windowed->DescribeScreen(eng);
            windowed->Run(eng, options.seconds, g_interrupted);
        } else {
            RunHeadless(eng, options.seconds.value_or(60.0));
        }
        if (windowed && !windowed->WriteFinalScreenshot(eng)) exitCode = 1;
        // Leaving the game: the pause notification, then quit (both save the game; the preferences are flushed).
        eng.NotifyPause(true);
        eng.RequestQuit();
        eng.RunFrame(1.0 / 60.0);
        FinishRequests(eng, runtime->Network());
        if (const gameplay::DataManager* data = gameplay::DataManager::InstanceOrNull(); data && data->LastSaveFailed())
            saveFailed = true;
        if (!options.dumpFile.empty() && !game::SceneSnapshot::WriteTo(options.dumpFile)) {
            std::fprintf(stderr, "silkhunt: the scene snapshot %s cannot be written\n", options.dumpFile.c_str());
            exitCode = 1;
        }
    }
    if (!preferences->Save()) saveFailed = true;
    if (saveFailed) {
        std::fprintf(stderr, "silkhunt: progress could not be saved in %s (the reason is logged above)\n",
                     dataDir.c_str());
        if (exitCode == 0) exitCode = 1;
    }
    return exitCode;
}
