/*
 * Builds scenes holding a GameManager and checks how waking and starting it affect its events, the
 * stored level progress and the analytics log. The fixture counts two static events while
 * BuildWith sets the initial state before the component runs. State events already arrive during
 * the build, whereas the level start needs a frame.
 */
#include "core/data/game_manager.h"
#include "core/data/halvex_analytics.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "tests/support/game_fixture.h"

using engine::SceneObject;

namespace {

class GameManagerTest : public testsupport::GameFixture {
protected:
    int stateChanges = 0;
    int levelStarts = 0;
    // The handlers write to the counters declared above, which are therefore initialised first and
    // destroyed last.
    engine::Subscription a = GameManager::OnGameStateChange.Subscribe([this] { ++stateChanges; });
    engine::Subscription b = GameManager::OnLevelStarted.Subscribe([this] { ++levelStarts; });

    void BuildWith(GameStates initial) {
        Build([initial] { SceneObject::Create("GameManager")->AddComponent<GameManager>()->initGameState = initial; });
    }
    std::string EventsLog() {
        return engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    }
};

TEST_F(GameManagerTest, WakeRaisesTheStateChangeTwiceForPlayingAndOnceForIdle) {
    BuildWith(GameStates::Playing);
    EXPECT_EQ(stateChanges, 2);
    EXPECT_EQ(GameManager::Instance()->GameState(), GameStates::Playing);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    // The subscriptions outlive the first scene, so the count must be cleared before building the
    // second.
    stateChanges = 0;
    BuildWith(GameStates::Idle);
    EXPECT_EQ(stateChanges, 1);
    // Setting the state it already has raises nothing.
    GameManager::Instance()->SetGameState(GameStates::Idle);
    EXPECT_EQ(stateChanges, 1);
    GameManager::Instance()->SetGameState(GameStates::Zone2);
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(GameManagerTest, LevelProgressCountsAcrossRestartsFromZero) {
    BuildWith(GameStates::Playing);
    EXPECT_EQ(levelStarts, 0);
    Frames(1);  // start step: StartLevel
    EXPECT_EQ(levelStarts, 1);
    EXPECT_EQ(Prefs().GetInt("level_progress"), 1);
    ReopenPreferences();
    Build([] { SceneObject::Create("GameManager")->AddComponent<GameManager>()->initGameState = GameStates::Playing; }, 1);
    Frames(1);
    // Starting again keeps the stored 1; completing the level moves it to 2.
    EXPECT_EQ(Prefs().GetInt("level_progress"), 1);
    HalvexAnalytics::OnLevelComplete(true);
    EXPECT_EQ(Prefs().GetInt("level_progress"), 2);
    const std::string log = EventsLog();
    EXPECT_NE(log.find(R"("id":"level_start","value":0.0)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("id":"level_start","value":1.0)"), std::string::npos) << log;
    // The finish is logged with 1.0 although 2 is stored afterwards, so the log carries the
    // progress from before the increase.
    EXPECT_NE(log.find(R"("id":"level_finished","value":1.0)"), std::string::npos) << log;
}

}  // namespace
