/*
 * Stores the game state and raises the events for its changes and for the level's start,
 * completion and failure.
 */
#include "core/data/game_manager.h"

#include "core/data/halvex_analytics.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

void GameManager::SetGameState(GameStates state) {
    if (state == m_GameState) return;
    m_GameState = state;
    OnGameStateChange.Raise();
}

void GameManager::Init() {
    engine::Time::SetTargetFrameRate(60);
    SetGameState(initGameState);
    // SetGameState stays silent when initGameState is the default Idle, so this raise announces
    // the starting state anyway.
    OnGameStateChange.Raise();
}

void GameManager::OnStart() { StartLevel(); }

void GameManager::StartLevel() {
    HalvexAnalytics::OnLevelStart();
    OnLevelStarted.Raise();
}

void GameManager::LevelCompleted() {
    engine::Log::Info("LevelComplete");
    OnLevelComplete.Raise();
}

void GameManager::LevelFailed() { OnLevelFailed.Raise(); }
