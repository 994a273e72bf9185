// One frame of the engine with many frame handlers and waiting routines; reports the cost per handler call,
// per routine resume, and the heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace {

class Ticker : public engine::Component {
public:
    long long ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

class Waiter : public engine::Component {
public:
    // Never finishes: each pass counts once and then suspends until the next frame, so every
    // waiter keeps one routine alive for the whole run.
    engine::Routine Loop() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame{};
        }
    }
    long long resumes = 0;
};

void Setup(engine::Engine& eng, int handlers, int routines) {
    // The counts are captured by value, so the scene builder stays valid after Setup returns.
    eng.Scenes().Register(0, "Bench", [=] {
        for (int i = 0; i < handlers; ++i) engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
        for (int i = 0; i < routines; ++i) engine::SceneObject::Create("waiter")->AddComponent<Waiter>();
    });
    eng.Scenes().LoadSceneNow(0);
    eng.RunFrame(1.0 / 60.0);
}

// Call after Setup, since it walks the roots of the active scene; roots without a Waiter, such as
// the tickers, are passed over.
void StartLoops(engine::Engine& eng) {
    for (auto* root : eng.Scenes().ActiveScene()->Roots())
        if (auto* w = root->GetComponent<Waiter>()) w->StartRoutine(w->Loop());
}

void BM_FrameHandlers(benchmark::State& state) {
    engine::Engine eng;
    Setup(eng, static_cast<int>(state.range(0)), 0);
    for (auto _ : state) eng.RunFrame(1.0 / 60.0);
    // Total calls divided by elapsed time, then inverted, gives seconds per call: 2000 frames of
    // 1000 handlers in 0.02 s make 1e8 calls per second, hence 1e-8 s, or 10 ns. The frame's fixed
    // cost is spread over the handlers too.
    state.counters["ns_per_handler"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHandlers)->Arg(1000);

void BM_RoutineResumes(benchmark::State& state) {
    engine::Engine eng;
    Setup(eng, 0, static_cast<int>(state.range(0)));
    StartLoops(eng);
    // One untimed frame after the start keeps the routines' first step out of the figures.
    eng.RunFrame(1.0 / 60.0);
    for (auto _ : state) eng.RunFrame(1.0 / 60.0);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumes)->Arg(1000);

void BM_FullFrame(benchmark::State& state) {
    engine::Engine eng;
    Setup(eng, 1000, 1000);
    StartLoops(eng);
    // Runs before the allocation count is read, so that allocations of setup and the first frames
    // are left out.
    for (int i = 0; i < 10; ++i) eng.RunFrame(1.0 / 60.0);
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        eng.RunFrame(1.0 / 60.0);
        ++frames;
    }
    // The fallback to 1 avoids dividing by zero when no frame was timed.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FullFrame);

}  // namespace

BENCHMARK_MAIN();
