#include "game/main_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/design/design_data_loader.h"
#include "core/world/layers.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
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
    MainSceneTest() {
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        navigation_ = &Eng().AddSystem(std::make_unique<engine::NavigationSystem>());
    }
    engine::NavigationSystem* navigation_ = nullptr;
};

TEST_F(MainSceneTest, BuildsTheShippedLevelWithTheSpiderAtItsStart) {
    Eng().Assets().SetContentRoot(kShippedContent);
    DesignDataLoader(kShippedContent).Register(Eng().Assets());
    engine::LogCapture capture;
    Build(BuildMainScene);
    EXPECT_FALSE(capture->ContainsPrefix("Level file")) << "the shipped level was not used";
    EXPECT_NE(engine::FindObject("Level/Areas/area3/Gates/GateBaseArea3/GateMesh"), nullptr);
    EXPECT_TRUE(navigation_->Mesh().IsBuilt());

    engine::SceneObject* spider = engine::FindWithTag(Tags::Player);
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->TemplateName(), "Spider");
    EXPECT_EQ(spider->GetTransform().Position(), engine::FindObject("Level/PlayerStart")->GetTransform().Position());
}

TEST_F(MainSceneTest, WithoutItsLevelFileTheSceneStartsOnTheFallbackFloor) {
    Eng().Assets().SetContentRoot(DataPath());
    engine::LogCapture capture;
    Build(BuildMainScene);
    EXPECT_TRUE(capture->ContainsPrefix("Level file " + (DataPath() / "level/default_level.json").string() +
                                        " not found"));
    EXPECT_NE(engine::FindObject("Level/Surfaces/Floor"), nullptr);
    EXPECT_NE(engine::FindWithTag(Tags::Player), nullptr);
}

}  // namespace
}  // namespace game
