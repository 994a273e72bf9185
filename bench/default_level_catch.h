#pragma once
// The shipped default level set up for the catch road, shared by the benchmarks of the game's frame and of its
// drawn frame: the app's runtime on the shipped content, 200 creatures too tough to die, the catching-tentacles
// upgrade at its maximum and the spider among the creatures of the first area.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "core/design/player_data.h"
#include "core/flow/game_manager.h"
#include "core/player/player_states.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/template_registry.h"
#include "engine/math/quaternion.h"
#include "game/game_scenes.h"
#include "game/runtime.h"

namespace benchlevel {

using namespace gameplay;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kCreatures = 200;
inline constexpr int kWarmUpFrames = 120;
inline constexpr int kGrowFrames = 15;

inline const std::filesystem::path kContent =
    std::filesystem::path(SILK_CONTENT_DIR);

// A data folder of its own for one run, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("silkhunt-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {}
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The app's runtime on the shipped content, with the main scene loaded.
inline std::unique_ptr<game::Runtime> StartMainScene(bool autopilot, const ScratchFolder& folder) {
    game::RuntimeOptions options;
    options.contentRoot = kContent;
    options.dataFolder = folder.Path();
    options.autopilot = autopilot;
    options.firstScene = game::kMainSceneIndex;
    return game::BuildRuntime(std::move(options));
}

// The catching-tentacles upgrade at its maximum level; the other upgrades as shipped.
inline void MaximiseTargets() {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game || !game->GetPlayerData()) return;
    const auto& tentacles = game->GetPlayerData()->playerData.catchingTentacles;
    tentacles->SetCurrentLevel(tentacles->MaxLevel());
}

// Copies of the level's creatures, each beside its original and in its spawner, up to `count` in all.
inline void FillWithCreatures(engine::Engine& eng, int count) {
    std::vector<EnemyController*> originals = engine::FindObjectsOfType<EnemyController>();
    if (originals.empty()) return;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-2.0f, 2.0f);
    for (int i = static_cast<int>(originals.size()); i < count; ++i) {
        EnemyController* original = originals[static_cast<std::size_t>(i) % originals.size()];
        engine::SceneObject* source = original->Owner();
        const engine::Vector3 at = source->GetTransform().Position() + engine::Vector3(jitter(random), 0, jitter(random));
        engine::SceneObject* copy = eng.Templates().Instantiate(source->TemplateName(), at, engine::Quaternion::Identity(),
                                                                source->GetTransform().Parent());
        if (!copy) continue;
        copy->SetName(source->Name() + "Copy" + std::to_string(i));
        if (auto* controller = copy->GetComponent<EnemyController>(); controller && original->Property()) {
            controller->LookUpComponents();
            controller->Initialize(original->Property(), original->spawner.Get());
        }
    }
}

// No creature runs out of health, so that the catch goes on.
inline void Toughen() {
    for (EnemyController* creature : engine::FindObjectsOfType<EnemyController>()) {
        creature->lifeDuration = 1e12f;
        creature->currentHealth = 1e12f;
    }
}

// The catch road set up: the catching-tentacles upgrade at the maximum, the level filled with tough creatures
// and the spider among those of the first area's spawn zone.
inline void PrepareCatch(engine::Engine& eng) {
    MaximiseTargets();
    // The spawners' creatures take their records once grown in.
    for (int i = 0; i < kGrowFrames; ++i) eng.RunFrame(kFrame);
    FillWithCreatures(eng, kCreatures);
    if (PlayerStates* states = PlayerStates::Instance()) states->GetTransform().SetPosition({-11, -0.77f, 12});
    Toughen();
}

}  // namespace benchlevel
