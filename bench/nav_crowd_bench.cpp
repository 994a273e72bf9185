// One crowd update of 20 agents crossing a 100 x 100 m floor divided by walls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"


namespace {

using engine::Vector3;

constexpr int kAgents = 20;
constexpr float kFrame = 1.0f / 60.0f;

engine::NavGeometry WalledFloor() {
    engine::NavGeometry geometry;
    geometry.AddBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(50.0f, 0.5f, 50.0f));
    // Four east-west walls, each with two doorways, and two north-south walls, each broken in the middle.
    for (const float z : {-30.0f, -10.0f, 10.0f, 30.0f}) {
        geometry.AddBox(Vector3(-31.0f, 1.0f, z), Vector3(19.0f, 1.0f, 0.5f));
        geometry.AddBox(Vector3(0.0f, 1.0f, z), Vector3(8.0f, 1.0f, 0.5f));
        geometry.AddBox(Vector3(31.0f, 1.0f, z), Vector3(19.0f, 1.0f, 0.5f));
    }
    for (const float x : {-20.0f, 20.0f}) {
        geometry.AddBox(Vector3(x, 1.0f, -27.0f), Vector3(0.5f, 1.0f, 23.0f));
        geometry.AddBox(Vector3(x, 1.0f, 27.0f), Vector3(0.5f, 1.0f, 23.0f));
    }
    return geometry;
}

// Deterministic spots across the whole floor.
Vector3 Spot(std::uint32_t& seed) {
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float x = -45.0f + 90.0f * next();
    const float z = -45.0f + 90.0f * next();
    return Vector3(x, 0.0f, z);
}

void BM_NavCrowdUpdate20Agents(benchmark::State& state) {
    const engine::NavGeometry geometry = WalledFloor();
    engine::NavMesh mesh;
    if (!mesh.Build(geometry.Vertices(), geometry.Indices())) {
        state.SkipWithError("the mesh did not build");
        return;
    }
    engine::NavCrowd crowd(mesh);
    std::uint32_t seed = 12345u;
    std::vector<engine::AgentId> agents;
    for (int i = 0; i < kAgents; ++i) {
        engine::NavAgentParams params;
        params.stoppingDistance = 0.5f;
        agents.push_back(crowd.AddAgent(Spot(seed), params));
        crowd.SetDestination(agents.back(), Spot(seed));
    }
    // Settle the first paths so that the loop measures agents on the move.
    for (int frame = 0; frame < 60; ++frame) crowd.Update(kFrame);

    for (auto _ : state) {
        crowd.Update(kFrame);
        for (const engine::AgentId agent : agents) {
            if (crowd.HasArrived(agent)) crowd.SetDestination(agent, Spot(seed));
        }
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_NavCrowdUpdate20Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
