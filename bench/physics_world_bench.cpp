// One fixed step of a busy level: 200 wandering balls in a walled yard with 20 trigger zones, plus the
// eight line casts and one sphere overlap the game asks for in a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/physics_world.h"


namespace {

using namespace engine;

constexpr int kBalls = 200;
constexpr int kTriggers = 20;
constexpr int kLinecasts = 8;
constexpr float kHalfYard = 15.0f;
constexpr float kStep = 0.02f;

ColliderSettings Box(Vector3 position, Vector3 halfExtents, bool isTrigger = false) {
    ColliderSettings settings;
    settings.shape = BoxShape{halfExtents};
    settings.position = position;
    settings.isTrigger = isTrigger;
    return settings;
}

struct Yard {
    Yard() : random(12345) {
        std::uniform_real_distribution<float> across(-kHalfYard + 1.0f, kHalfYard - 1.0f);
        world.AddCollider(Box({0, -0.5f, 0}, {kHalfYard, 0.5f, kHalfYard}));
        world.AddCollider(Box({kHalfYard + 0.5f, 1, 0}, {0.5f, 1, kHalfYard}));
        world.AddCollider(Box({-kHalfYard - 0.5f, 1, 0}, {0.5f, 1, kHalfYard}));
        world.AddCollider(Box({0, 1, kHalfYard + 0.5f}, {kHalfYard, 1, 0.5f}));
        world.AddCollider(Box({0, 1, -kHalfYard - 0.5f}, {kHalfYard, 1, 0.5f}));
        for (int i = 0; i < kTriggers; ++i) {
            world.AddCollider(Box({across(random), 0.5f, across(random)}, {1.5f, 0.5f, 1.5f}, true));
        }
        for (int i = 0; i < kBalls; ++i) {
            RigidBodySettings body;
            body.drag = 1.0f;  // a top speed of about 4 m/s
            body.position = {across(random), 0.3f + 0.7f * static_cast<float>(i % 3), across(random)};
            const BodyId id = world.AddBody(body);
            ColliderSettings ball;
            ball.shape = SphereShape{0.3f};
            ball.position = body.position;
            ball.body = id;
            world.AddCollider(ball);
            balls.push_back(id);
            headings.push_back(std::uniform_real_distribution<float>(0.0f, 6.2831853f)(random));
        }
        for (int i = 0; i < 50; ++i) Step();
    }

    // Each ball wanders: its heading drifts a little and it is pushed along it; near a wall it turns back to
    // the middle, so that the balls stay spread out however long the benchmark runs. The poses are read back
    // as the engine does after every step.
    void Step() {
        std::uniform_real_distribution<float> turn(-0.2f, 0.2f);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const Vector3 position = world.GetBodyPose(balls[i]).position;
            if (std::fabs(position.x) > kHalfYard - 3.0f || std::fabs(position.z) > kHalfYard - 3.0f) {
                headings[i] = std::atan2(-position.z, -position.x) + turn(random);
            } else {
                headings[i] += turn(random);
            }
            const Vector3 heading{std::cos(headings[i]), 0, std::sin(headings[i])};
            world.AddForce(balls[i], heading * 4.0f, ForceMode::Acceleration);
        }
        benchmark::DoNotOptimize(world.Step(kStep).size());
    }

    void Queries() {
        std::uniform_real_distribution<float> across(-kHalfYard, kHalfYard);
        for (int i = 0; i < kLinecasts; ++i) {
            const Vector3 from{across(random), 0.3f, across(random)};
            const Vector3 to{across(random), 0.3f, across(random)};
            benchmark::DoNotOptimize(world.Linecast(from, to, kAllLayers, QueryTriggers::Ignore));
        }
        benchmark::DoNotOptimize(world.OverlapSphere({across(random), 0.3f, across(random)}, 3.0f));
    }

    PhysicsWorld world;
    std::mt19937 random;
    std::vector<BodyId> balls;
    std::vector<float> headings;
};

void BM_FixedStepWithQueries(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        yard.Step();
        yard.Queries();
    }
}
BENCHMARK(BM_FixedStepWithQueries)->Unit(benchmark::kMicrosecond);

void BM_FixedStepOnly(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) yard.Step();
}
BENCHMARK(BM_FixedStepOnly)->Unit(benchmark::kMicrosecond);

void BM_QueriesOnly(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) yard.Queries();
}
BENCHMARK(BM_QueriesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
