#pragma once
// The engine's navigation: owns the level's NavMesh and the crowd that walks it.
//
// When a scene loads, the mesh is built again from every enabled NavMeshSurface on an active object across
// the loaded scenes (a scene without any leaves the mesh empty), and the enabled obstacles are carved into
// it. Agents and obstacles register themselves when they are enabled and leave when disabled, so add the
// system to the engine before loading scenes.
//
// In the frame phase (after the frame handlers) the system, in this order: reads each agent's settings and
// warps agents whose nodes were moved by game code; carves obstacles that were added or moved; applies the
// mesh's obstacle changes; steps the crowd by the frame's scaled delta; writes the agents' new poses to
// their nodes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavigationSystem : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "NavigationSystem";

    explicit NavigationSystem(const NavMeshBuildSettings& settings = {});
    ~NavigationSystem() override;

    // The current engine's navigation system, or null when it has none.
    static NavigationSystem* Find();

    NavMesh& Mesh() { return mesh_; }
    const NavMesh& Mesh() const { return mesh_; }
    NavCrowd& Crowd() { return crowd_; }
    const NavMeshBuildSettings& Settings() const { return settings_; }
    void SetSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }

    // Builds the mesh again from the surfaces now in the scenes; returns whether a mesh stands.
    bool Rebuild();
    // Surfaces the last build used.
    std::size_t SurfaceCount() const { return surfaceCount_; }

    void OnSceneLoaded(Scene& scene) override;
    void OnFrame(float dt) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void Carve(NavMeshObstacle& obstacle);

    void SyncAgentsIn();
    void SyncObstacles();
    void SyncAgentsOut();

    NavMeshBuildSettings settings_;
    NavMesh mesh_;
    NavCrowd crowd_{mesh_};
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    std::size_t surfaceCount_ = 0;
    std::uint64_t generation_ = 1;  // counts mesh builds, so that obstacles know when to carve again
};

}  // namespace engine
