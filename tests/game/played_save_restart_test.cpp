// A restart of a played save on the shipped default level: areas already open, catcher bots granted, a timed
// zone found all killed. The zones lay their waypoints out whoever asks first (a bot choosing its hunting
// ground before the spawners' start, or a zone still counting down), and the creatures wander.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_manager.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "engine/core/object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "game/game_scenes.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;

namespace game {
namespace {

class PlayedSaveRestart : public testsupport::MainScenePlay {
protected:
    PlayedSaveRestart() : MainScenePlay(false) {}

    // What a few hours of play leave in the preferences, then a new start of the main scene from them.
    void RestartAPlayedSave() {
        Frames(1);
        engine::Preferences& prefs = Prefs();
        prefs.SetInt("area1isUnlocked", 1);
        prefs.SetInt("area2isUnlocked", 1);
        prefs.SetInt(std::string(MiniBotManager::kGrantedCatchersKey), 3);
        prefs.SetInt(std::string(Spawner::kAllEnemiesDeadKey) + "area20", 1);
        prefs.SetFloat(std::string(Spawner::kLastTimeAllKilledKey) + "area20", 500.0f);
        prefs.Save();
        Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    }

    // The live components of a kind below `pathPrefix`.
    template <typename T>
    static std::vector<engine::Ref<T>> Live(const std::string& pathPrefix) {
        std::vector<engine::Ref<T>> found;
        for (T* component : engine::FindObjectsOfType<T>())
            if (component->Owner()->Path().starts_with(pathPrefix)) found.emplace_back(component);
        return found;
    }
};

TEST_F(PlayedSaveRestart, LaysOutEveryZonesWaypointsAndItsCreaturesWander) {
    engine::LogCapture capture;
    RestartAPlayedSave();
    Frames(60);

    for (const char* path : {"Level/Areas/area1/SpawnerArea1West", "Level/Areas/area1/SpawnerArea1East"}) {
        engine::SceneObject* object = engine::FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        const Spawner* spawner = object->GetComponent<Spawner>();
        ASSERT_NE(spawner, nullptr) << path;
        EXPECT_EQ(spawner->destinations.size(), static_cast<std::size_t>(Spawner::kDestinationCount)) << path;
    }

    // The catcher bots take their hunting grounds from the zones' waypoints and walk there; the zones'
    // creatures in view walk between them.
    const std::vector<engine::Ref<MiniBotController>> bots = Live<MiniBotController>("");
    const std::vector<engine::Ref<EnemyController>> creatures = Live<EnemyController>("Level/Areas/area1/");
    ASSERT_FALSE(bots.empty()) << "no catcher bot hatched";
    ASSERT_FALSE(creatures.empty()) << "the open area's zones did not fill";
    // The spider in the first area, so that the camera shows its creatures.
    engine::SceneObject* spider = engine::FindWithTag("Player");
    ASSERT_NE(spider, nullptr);
    spider->GetTransform().SetPosition({0, -0.77f, 40});
    Frames(kFramesPerSecond);
    std::map<const engine::Component*, engine::Vector3> start;
    for (const auto& bot : bots) start[bot.Get()] = bot->GetTransform().Position();
    for (const auto& creature : creatures) start[creature.Get()] = creature->GetTransform().Position();
    Frames(10 * kFramesPerSecond);
    const auto moved = [&](const engine::Component& component) {
        return (component.GetTransform().Position() - start[&component]).Magnitude() > 1.0f;
    };
    for (const auto& bot : bots)
        if (bot) {
            EXPECT_TRUE(moved(*bot.Get())) << bot->Owner()->Path() << " stands still";
        }
    int inView = 0;
    for (const auto& creature : creatures)
        if (creature && !creature->disabled && !creature->isCatched) {
            ++inView;
            EXPECT_TRUE(moved(*creature.Get())) << creature->Owner()->Path() << " stands still";
        }

    for (const std::string& message : capture->Messages())
        EXPECT_EQ(message.find("has no waypoint"), std::string::npos) << message;
}

}  // namespace
}  // namespace game
