// Cost of one frame's tween steps with many tweens running at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "library/halvex_tools.h"

using namespace studio;

namespace {

void BM_FrameWithRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    std::vector<engine::SceneObject*> nodes;
    eng.Scenes().Register(0, "Bench", [&] {
        for (int i = 0; i < count; ++i) nodes.push_back(engine::SceneObject::Create("node"));
    });
    eng.Scenes().LoadSceneNow(0);
    eng.RunFrame(1.0 / 60);
    // Long enough that none of them ends during the measurement.
    for (engine::SceneObject* node : nodes)
        HalvexTools::LocalPosition(node->GetTransform(), engine::Vector3(10, 0, 0), 1e9f);
    for (auto _ : state) eng.RunFrame(1.0 / 60);
    state.counters["tweens"] = static_cast<double>(eng.Routines().Count());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The frame alone, for the baseline the tweens add to.
void BM_FrameWithIdleNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine eng;
    eng.Scenes().Register(0, "Bench", [&] {
        for (int i = 0; i < count; ++i) engine::SceneObject::Create("node");
    });
    eng.Scenes().LoadSceneNow(0);
    for (auto _ : state) eng.RunFrame(1.0 / 60);
}
BENCHMARK(BM_FrameWithIdleNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
