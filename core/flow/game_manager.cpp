/*
 * Keeps the game state, announces its changes and the level's milestones, and supplies the design
 * data assets. Init announces the initial state, and the start then reports the level start. The
 * getters share Resolve, which fills an unset field once and returns that same asset afterwards.
 * The respawn position is stored in the game data asset, not in the manager.
 */
#include "core/flow/game_manager.h"

#include <string>

#include "core/design/design_data_defaults.h"
#include "core/design/design_data_loader.h"
#include "core/flow/halvex_analytics.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

namespace gameplay {

// The events belong to the running engine's services, not to a manager object, so a listener can
// subscribe before any GameManager exists.
GameManager::Events& GameManager::RunEvents() { return engine::Engine::Current().Services().Get<Events>(); }
GameManager::GameEvent& GameManager::OnGameStateChange() { return RunEvents().gameStateChange; }
GameManager::GameEvent& GameManager::OnLevelLoaded() { return RunEvents().levelLoaded; }
GameManager::GameEvent& GameManager::OnLevelComplete() { return RunEvents().levelComplete; }
GameManager::GameEvent& GameManager::OnLevelFailed() { return RunEvents().levelFailed; }
GameManager::GameEvent& GameManager::OnLevelStarted() { return RunEvents().levelStarted; }

void GameManager::SetGameState(GameStates state) {
    if (state == m_GameState) return;
    // Stored before the event, so a handler that reads GameState() sees the new value, and one
    // that sets the same state again returns at once instead of recursing.
    m_GameState = state;
    OnGameStateChange().Raise();
}

void GameManager::Init() {
    engine::Time::SetTargetFrameRate(60);
    SetGameState(initGameState);
    // Needed for an initial state of Idle: m_GameState already holds it, so SetGameState stays
    // silent. Any other initial state is raised twice, once there and once here.
    OnGameStateChange().Raise();
}

void GameManager::OnStart() { StartLevel(); }

void GameManager::StartLevel() {
    HalvexAnalytics::OnLevelStart();
    OnLevelStarted().Raise();
}

void GameManager::LevelCompleted() {
    engine::Log::Info("LevelComplete");
    OnLevelComplete().Raise();
}

void GameManager::LevelFailed() { OnLevelFailed().Raise(); }

template <typename T, typename MakeDefault>
std::shared_ptr<T> GameManager::Resolve(std::shared_ptr<T>& field, std::string_view path, MakeDefault makeDefault) {
    // A field set by the scene wins over the registry. Since the result is stored through the
    // reference, lookup and error happen at most once per field while it stays set, and the caller
    // never gets null.
    if (field) return field;
    if (auto* current = engine::Engine::CurrentOrNull()) field = current->Assets().Get<T>(std::string(path));
    if (!field) {
        engine::Log::Error("GameManager has no " + std::string(T::kTypeName) + " at " + std::string(path) +
                           "; using the built-in defaults.");
        field = std::make_shared<T>(makeDefault());
    }
    return field;
}

std::shared_ptr<GameData> GameManager::GetGameData() {
    return Resolve(gameData, DesignDataLoader::kGameDataPath, DesignDataDefaults::Game);
}

std::shared_ptr<PlayerData> GameManager::GetPlayerData() {
    return Resolve(playerData, DesignDataLoader::kPlayerDataPath, DesignDataDefaults::Player);
}

std::shared_ptr<BMData> GameManager::GetBMData() {
    return Resolve(bmData, DesignDataLoader::kBMDataPath, DesignDataDefaults::BlackMarket);
}

std::shared_ptr<FarmData> GameManager::GetFarmData(FarmType type) {
    // Any value without a case of its own shares farmData. The lambdas are there because Resolve
    // calls makeDefault without arguments.
    switch (type) {
        case FarmType::purpleFragmentFarm:
            return Resolve(purpleFragmentFarm, DesignDataLoader::kPurpleFragmentFarmPath,
                           [] { return DesignDataDefaults::Farm(FarmType::purpleFragmentFarm); });
        case FarmType::smallMeatFarm:
            return Resolve(smallMeatFarm, DesignDataLoader::kSmallMeatFarmPath,
                           [] { return DesignDataDefaults::Farm(FarmType::smallMeatFarm); });
        default:
            return Resolve(farmData, DesignDataLoader::kFarmDataPath,
                           [] { return DesignDataDefaults::Farm(FarmType::farmMeat); });
    }
}

std::shared_ptr<MiniBotData> GameManager::GetMiniBotCatcherData() {
    return Resolve(MiniBotCatcherData, DesignDataLoader::kMiniBotCatcherDataPath,
                   [] { return DesignDataDefaults::MiniBot(MiniBotType::Catcher); });
}

std::shared_ptr<MiniBotData> GameManager::GetMiniBotDeliverData() {
    return Resolve(MiniBotDeliverData, DesignDataLoader::kMiniBotDeliverDataPath,
                   [] { return DesignDataDefaults::MiniBot(MiniBotType::Deliver); });
}

// Writes into the shared asset, so everyone holding the same GameData sees the new position.
void GameManager::SetRespawnPos(const engine::Transform& zone) { GetGameData()->respawnZone = zone.Position(); }

engine::Vector3 GameManager::GetRespawnPosition() { return GetGameData()->respawnZone; }

}  // namespace gameplay
