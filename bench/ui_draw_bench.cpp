// The interface of the shipped default level drawn at 540 x 960 under SDL's offscreen driver (Mesa's software
// renderer where no GPU is), with the HUD up and the upgrade menu open over it.
//
//   BM_InterfaceDrawList     one pass over the canvases writing the draw list; counts the heap allocations per
//                            frame in the steady state, the glyphs rasterised during the timed frames (none
//                            once every label has been seen) and the commands of a frame
//   BM_InterfaceDrawnFrame   the draw list written and replayed by the GL renderer, up to the finished frame
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "game/game_scenes.h"
#include "game/runtime.h"
#include "menus/interface/ui_manager.h"
#include "tests/view/gl_test_context.h"
#include "view/gl_ui_renderer.h"
#include "view/glyph_cache.h"
#include "view/ui_draw_builder.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Scene {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("silkhunt-ui-bench-" + std::to_string(std::random_device()()));
    std::unique_ptr<game::Runtime> runtime;
    ~Scene() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The main scene on a 540 x 960 screen, two seconds in, the upgrade menu open.
bool Start(Scene& scene) {
    game::RuntimeOptions options;
    options.contentRoot = SILK_CONTENT_DIR;
    options.dataFolder = scene.folder;
    options.firstScene = game::kMainSceneIndex;
    scene.runtime = game::BuildRuntime(std::move(options));
    if (!scene.runtime) return false;
    engine::Screen::Current().SetResolution(kWidth, kHeight);
    for (int i = 0; i < 120; ++i) scene.runtime->Engine().RunFrame(1.0 / 60.0);
    if (auto* ui = gameplay::UIManager::InstanceOrNull()) ui->ActivatePlayerUpgrade(true);
    for (int i = 0; i < 30; ++i) scene.runtime->Engine().RunFrame(1.0 / 60.0);
    return true;
}

void BM_InterfaceDrawList(benchmark::State& state) {
    engine::LogCapture quiet;
    Scene scene;
    if (!Start(scene)) return state.SkipWithError("the data folder cannot be created");
    std::unique_ptr<view::GlyphCache> glyphs = view::GlyphCache::Open();
    if (!glyphs) return state.SkipWithError("no font");
    view::UiDrawBuilder builder(glyphs.get());
    view::UiDrawList list;
    for (int i = 0; i < 3; ++i) builder.Build(list);
    const int rasterised = glyphs->RasterisedCount();
    const long long before = bench::Allocations();
    for (auto _ : state) builder.Build(list);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["glyphs_rasterised_while_timed"] = glyphs->RasterisedCount() - rasterised;
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["quads"] = static_cast<double>(list.Indices().size() / 6);
}
BENCHMARK(BM_InterfaceDrawList)->Unit(benchmark::kMicrosecond);

void BM_InterfaceDrawnFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    viewtest::GlTestContext gl(kWidth, kHeight);
    if (!gl.Available()) return state.SkipWithError(("no GL context: " + gl.Reason()).c_str());
    Scene scene;
    if (!Start(scene)) return state.SkipWithError("the data folder cannot be created");
    std::unique_ptr<view::GlyphCache> glyphs = view::GlyphCache::Open();
    std::unique_ptr<view::GlUiRenderer> renderer = view::GlUiRenderer::Create();
    if (!glyphs || !renderer) return state.SkipWithError("no font or no shader");
    view::UiDrawBuilder builder(glyphs.get());
    view::UiDrawList list;
    for (auto _ : state) {
        builder.Build(list);
        gl.Clear(0, 0, 0);
        renderer->Render(list, &glyphs->Page(), kWidth, kHeight);
        glFinish();
    }
    state.counters["draw_calls"] = renderer->DrawCallsLastFrame();
}
BENCHMARK(BM_InterfaceDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
