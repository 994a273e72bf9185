/*
 * Starts the runtime on the main scene twice over, once with the shipped content and once with a
 * folder that lacks the level file, and checks which level the scene ends up with. Both tests
 * begin their log capture before Start, because the level is loaded during startup and the
 * messages would otherwise be missed.
 */
#include "game/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/world/layers.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"
#include "game/game_scenes.h"
#include "game/level_data.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace game {
namespace {

const std::filesystem::path kShippedContent =
    std::filesystem::path(SILK_CONTENT_DIR);

class MainSceneTest : public testsupport::GameFixture {
protected:
    // The app's runtime on the content of `contentRoot`, with the main scene loaded.
    void Start(const std::filesystem::path& contentRoot) {
        // The choice of content root is the only thing that differs between the tests; the options
        // are moved into the runtime, which the fixture keeps until it ends.
        RuntimeOptions options;
        options.contentRoot = contentRoot;
        options.firstScene = kMainSceneIndex;
        runtime_ = BuildRuntime(Eng(), std::move(options));
    }
    std::unique_ptr<Runtime> runtime_;
};

TEST_F(MainSceneTest, BuildsTheShippedLevelWithTheSpiderAtItsStart) {
    engine::LogCapture capture;
    Start(kShippedContent);
    EXPECT_FALSE(capture->ContainsPrefix("Level file")) << "the shipped level was not used";
    EXPECT_NE(engine::FindObject("Level/Areas/area3/Gates/GateBaseArea3/GateMesh"), nullptr);
    EXPECT_TRUE(Eng().GetSystem<engine::NavigationSystem>()->Mesh().IsBuilt());

    engine::SceneObject* spider = engine::FindWithTag(Tags::Player);
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->TemplateName(), "Spider");
    // Compares two objects built from the same start record, so the test holds if the level moves
    // its start.
    EXPECT_EQ(spider->GetTransform().Position(), engine::FindObject("Level/PlayerStart")->GetTransform().Position());
}

TEST_F(MainSceneTest, WithoutItsLevelFileTheSceneStartsOnTheFallbackFloor) {
    engine::LogCapture capture;
    // The test's data folder holds no level file, so the loader must report it and use the
    // fallback.
    Start(DataPath());
    EXPECT_TRUE(capture->ContainsPrefix("Level file " + (DataPath() / "level/default_level.json").string() +
                                        " not found"));
    EXPECT_NE(engine::FindObject("Level/Surfaces/Floor"), nullptr);
    EXPECT_NE(engine::FindWithTag(Tags::Player), nullptr);
}

}  // namespace
}  // namespace game
