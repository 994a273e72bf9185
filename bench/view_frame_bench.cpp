// The drawn frame of the default level at 540 x 960 with 200 creatures (the catch road of default_level_bench),
// under SDL's offscreen driver on Mesa's software renderer, beside the simulated frame:
//
//   BM_SimulatedFrame      one frame of the game's simulation, for comparison
//   BM_WorldDrawListBuild  the pass over the scene that writes the world draw list
//   BM_DrawnFrame          one drawn frame: the draw list built and replayed, up to the finished picture
//                          (glFinish); counters: draw calls, instances and bodies per frame
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "bench/default_level_catch.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "view/game_view.h"
#include "view/sdl_window.h"

namespace {

using namespace benchlevel;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

view::SdlWindow* Window() {
    static std::unique_ptr<view::SdlWindow> window = [] {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        view::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        std::string error;
        return view::SdlWindow::Open(options, error);
    }();
    return window.get();
}

enum class Measure { Simulation, DrawList, DrawnFrame };

void RunLevel(benchmark::State& state, Measure measure) {
    engine::LogCapture quiet;
    view::SdlWindow* window = Window();
    if (!window) return state.SkipWithError("no offscreen window with OpenGL 3.3");
    ScratchFolder folder;
    std::unique_ptr<game::Runtime> runtime = StartMainScene(false, folder);
    if (!runtime) return state.SkipWithError("the data folder cannot be created");
    engine::Engine& eng = runtime->Engine();
    window->DescribeScreen(eng.Services().Get<engine::Screen>());
    PrepareCatch(eng);
    for (int i = 0; i < kWarmUpFrames; ++i) eng.RunFrame(kFrame);
    view::GameView gameView;
    view::WorldDrawBuilder builder;
    view::WorldDrawList list;
    for (auto _ : state) {
        if (measure == Measure::Simulation) {
            eng.RunFrame(kFrame);
            continue;
        }
        state.PauseTiming();
        eng.RunFrame(kFrame);
        state.ResumeTiming();
        if (measure == Measure::DrawList) {
            builder.Build(eng, list);
            benchmark::DoNotOptimize(list.meshes.data());
        } else {
            gameView.Draw(eng, kWidth, kHeight);
            glFinish();
        }
    }
    state.counters["creatures"] = static_cast<double>(engine::FindObjectsOfType<EnemyController>().size());
    if (measure == Measure::DrawnFrame) {
        state.counters["drawCalls"] = gameView.WorldStats().drawCalls;
        state.counters["instances"] = gameView.WorldStats().instances;
        state.counters["bodies"] = static_cast<double>(gameView.WorldList().meshes.size());
        state.counters["lines"] = static_cast<double>(gameView.WorldList().lines.size());
    }
}

void BM_SimulatedFrame(benchmark::State& state) { RunLevel(state, Measure::Simulation); }
BENCHMARK(BM_SimulatedFrame)->Unit(benchmark::kMillisecond);

void BM_WorldDrawListBuild(benchmark::State& state) { RunLevel(state, Measure::DrawList); }
BENCHMARK(BM_WorldDrawListBuild)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame(benchmark::State& state) { RunLevel(state, Measure::DrawnFrame); }
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
