/*
 * Builds scenes around one GameManager and checks its state events, the level progress kept
 * through HalvexAnalytics, and the way it finds its data assets. The wake step runs within Build
 * and raises the state events, while the level starts in the first frame after it. The listeners
 * of the fixture belong to the engine and not to a scene, so they keep counting when a test builds
 * a second one. Analytics results are read back from the event log on disk, or from the error log
 * when the service fails.
 */
#include "core/flow/game_manager.h"
#include "core/flow/halvex_analytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/design/design_data_loader.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/services/analytics_service.h"
#include "engine/storage/files.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;

namespace {

class GameManagerTest : public testsupport::GameFixture {
protected:
    int stateChanges = 0;
    int levelStarts = 0;
    // The counters are declared before the subscriptions, so they are destroyed after them and no
    // callback can reach a dead counter.
    engine::Subscription a = GameManager::OnGameStateChange().Subscribe([this] { ++stateChanges; });
    engine::Subscription b = GameManager::OnLevelStarted().Subscribe([this] { ++levelStarts; });

    // The initial state is set inside the build callback because the wake step, which reads it,
    // runs once the callback is done.
    void BuildWith(GameStates initial) {
        Build([initial] { SceneObject::Create("GameManager")->AddComponent<GameManager>()->initGameState = initial; });
    }
    // A log that was never written reads as an empty string, which lets a test check that nothing
    // was sent.
    std::string EventsLog() {
        return engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    }
};

TEST_F(GameManagerTest, WakeRaisesTheStateChangeTwiceForPlayingAndOnceForIdle) {
    BuildWith(GameStates::Playing);
    EXPECT_EQ(stateChanges, 2);
    EXPECT_EQ(GameManager::Instance()->GameState(), GameStates::Playing);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    stateChanges = 0;
    BuildWith(GameStates::Idle);
    EXPECT_EQ(stateChanges, 1);
    // Setting the state it already has raises nothing; the change to Zone2 below does.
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
    // The first start reports 0 and stores 1. After the restart the start reports that 1 and
    // leaves it, and the completion then reports 1 and stores 2.
    EXPECT_EQ(Prefs().GetInt("level_progress"), 1);
    HalvexAnalytics::OnLevelComplete(true);
    EXPECT_EQ(Prefs().GetInt("level_progress"), 2);
    const std::string log = EventsLog();
    EXPECT_NE(log.find(R"("id":"level_start","value":0.0)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("id":"level_start","value":1.0)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("id":"level_finished","value":1.0)"), std::string::npos) << log;
}

// An analytics port whose service is down.
class FailingAnalytics final : public engine::AnalyticsService {
public:
    void DesignEvent(std::string_view, double, const std::map<std::string, double>&) override {
        throw std::runtime_error("the service is unreachable");
    }
};

TEST_F(GameManagerTest, AFailingAnalyticsPortIsLoggedAndTheLevelStartsAnyway) {
    // Both the failing service and the log capture must be in place before the build, since the
    // level start sends its event soon after.
    Eng().Services().Install<engine::AnalyticsService>(std::make_unique<FailingAnalytics>());
    engine::LogCapture capture;
    BuildWith(GameStates::Playing);
    Frames(2);
    EXPECT_EQ(levelStarts, 1);
    // The progress moves on although the event was lost, so a dead service does not hold the
    // player back.
    EXPECT_EQ(Prefs().GetInt("level_progress"), 1);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              std::vector<std::string>{
                  "LMAnalytics: the design event \"level_start\" was not sent: the service is unreachable"});
    // The failing service took the place of the one that writes the file, so nothing reaches the
    // disk.
    EXPECT_EQ(EventsLog(), "");
}

TEST_F(GameManagerTest, FarmDataByTypeAndRespawnPosition) {
    GameManager* manager = nullptr;
    Build([&] {
        manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->gameData = std::make_shared<GameData>();
        manager->farmData = std::make_shared<FarmData>();
        manager->smallMeatFarm = std::make_shared<FarmData>();
        manager->purpleFragmentFarm = std::make_shared<FarmData>();
    });
    using FarmType = FarmType;
    EXPECT_EQ(manager->GetFarmData(FarmType::farmMeat), manager->farmData);
    EXPECT_EQ(manager->GetFarmData(FarmType::smallMeatFarm), manager->smallMeatFarm);
    EXPECT_EQ(manager->GetFarmData(FarmType::purpleFragmentFarm), manager->purpleFragmentFarm);
    // A type without a farm of its own falls back to farmData instead of returning null.
    EXPECT_EQ(manager->GetFarmData(static_cast<FarmType>(7)), manager->farmData);

    SceneObject* zone = SceneObject::Create("Zone");
    zone->GetTransform().SetPosition({4, -0.77f, 9});
    manager->SetRespawnPos(zone->GetTransform());
    // The respawn point is kept in the GameData object, so whoever shares that object sees the new
    // position.
    EXPECT_EQ(manager->gameData->respawnZone, engine::Vector3(4, -0.77f, 9));
    EXPECT_EQ(manager->GetRespawnPosition(), engine::Vector3(4, -0.77f, 9));
}

TEST_F(GameManagerTest, UnsetAssetsComeFromTheRegistryOrTheDefaults) {
    GameManager* manager = nullptr;
    Build([&] { manager = SceneObject::Create("GameManager")->AddComponent<GameManager>(); });

    engine::LogCapture capture;
    const auto fallback = manager->GetBMData();
    // The defaults are built on the first request and kept. The second call returns the same
    // object and adds no second message to the log.
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(manager->GetBMData(), fallback);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"GameManager has no BMData at data/bm_data; using the built-in defaults."});

    auto registered = std::make_shared<MiniBotData>();
    // Registered after the scene was built, which works because the asset is looked up when the
    // getter is called; the result is then kept in the field.
    Eng().Assets().Add<MiniBotData>(std::string(DesignDataLoader::kMiniBotDeliverDataPath), registered);
    EXPECT_EQ(manager->GetMiniBotDeliverData(), registered);
    EXPECT_EQ(manager->MiniBotDeliverData, registered);
}

}  // namespace
