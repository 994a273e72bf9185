#pragma once
// The main scene's hub: holds the game state with its change event, fixes the frame rate and reports the
// level start. It also hands the live design data assets to the rest of the game and keeps the respawn
// position.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/design/bm_data.h"
#include "core/design/farm_data.h"
#include "core/design/farm_type.h"
#include "core/design/game_data.h"
#include "core/flow/game_states.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class GameManager : public studio::BehaviourSingleton<GameManager> {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    using GameEvent = engine::Event<>;

    // The running engine's game events.
    static GameEvent& OnGameStateChange();
    static GameEvent& OnLevelLoaded();
    static GameEvent& OnLevelComplete();
    static GameEvent& OnLevelFailed();
    static GameEvent& OnLevelStarted();

    GameStates initGameState = GameStates::Idle;

    // The live design data assets, set by the scene. One left unset is taken from the asset registry at its
    // resource path (DesignDataLoader) on first use, or, failing that, built from the defaults with an error.
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<FarmData> farmData;
    std::shared_ptr<FarmData> smallMeatFarm;
    std::shared_ptr<FarmData> purpleFragmentFarm;
    std::shared_ptr<BMData> bmData;
    std::shared_ptr<MiniBotData> MiniBotCatcherData;
    std::shared_ptr<MiniBotData> MiniBotDeliverData;

    int32_t enemiesKilledBetweenSafeZone = 0;

    GameStates GameState() const { return m_GameState; }
    // A different value is stored and raises OnGameStateChange; the same value does nothing.
    void SetGameState(GameStates state);

    std::shared_ptr<GameData> GetGameData();
    std::shared_ptr<PlayerData> GetPlayerData();
    std::shared_ptr<BMData> GetBMData();
    // purpleFragmentFarm, smallMeatFarm, and farmData for any other value.
    std::shared_ptr<FarmData> GetFarmData(FarmType type);
    std::shared_ptr<MiniBotData> GetMiniBotCatcherData();
    std::shared_ptr<MiniBotData> GetMiniBotDeliverData();

    // The game data's respawnZone becomes the zone's world position.
    void SetRespawnPos(const engine::Transform& zone);
    engine::Vector3 GetRespawnPosition();

    void StartLevel();
    void LevelCompleted();
    void LevelFailed();
    void LoadLevel() {}
    void PauseTheGame(bool /*hideElements*/) {}
    void UnPauseTheGame(bool /*hideElements*/) {}

protected:
    void Init() override;
    void OnStart() override;

private:
    struct Events {
        GameEvent gameStateChange;
        GameEvent levelLoaded;
        GameEvent levelComplete;
        GameEvent levelFailed;
        GameEvent levelStarted;
    };
    static Events& RunEvents();

    template <typename T, typename MakeDefault>
    std::shared_ptr<T> Resolve(std::shared_ptr<T>& field, std::string_view path, MakeDefault makeDefault);

    GameStates m_GameState = GameStates::Idle;
};

}  // namespace gameplay
