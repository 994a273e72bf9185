#pragma once
// The main scene's hub: holds the game state with its change event, fixes the frame rate and reports the
// level start.
#include <cstdint>
#include <string_view>

#include "core/data/game_states.h"
#include "engine/core/event.h"
#include "library/behaviour_singleton.h"

class GameManager : public BehaviourSingleton<GameManager> {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    using GameEvent = engine::Event<>;

    static inline GameEvent OnGameStateChange;
    static inline GameEvent OnLevelLoaded;
    static inline GameEvent OnLevelComplete;
    static inline GameEvent OnLevelFailed;
    static inline GameEvent OnLevelStarted;

    GameStates initGameState = GameStates::Idle;
    int32_t enemiesKilledBetweenSafeZone = 0;

    GameStates GameState() const { return m_GameState; }
    // A different value is stored and raises OnGameStateChange; the same value does nothing.
    void SetGameState(GameStates state);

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
    GameStates m_GameState = GameStates::Idle;
};
