/*
 * Registers the spider template, builds a small scene with a game manager and a floor, and checks
 * the player object that comes out. The checks go from wiring to behaviour: tag, layer and
 * component references first, then steps that must leave the spider grounded where it was placed,
 * then a walk clip whose events must reach the audio source. Registration has to come before the
 * scene callback, which asks for the template by name.
 */
#include "game/spider_template.h"

#include <gtest/gtest.h>

#include "core/world/layers.h"
#include "core/player/new_spider_controller.h"
#include "core/player/player_states.h"
#include "engine/animation/animator.h"
#include "engine/animation/leg_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "tests/support/spider_fixture.h"

using namespace studio;
using namespace gameplay;

namespace {

class SpiderTemplateTest : public spidertest::SpiderFixture {};

TEST_F(SpiderTemplateTest, InstantiatesAPlayerThatStandsOnTheGround) {
    game::RegisterSpiderTemplate(Eng().Templates());
    // The same point as the spawn position below, so the later distance check compares against one
    // place for both.
    gameData->respawnZone = {1, 0, 1};
    engine::SceneObject* spider = nullptr;
    Build([&] {
        AddGameManager();
        AddFloor();
        spider = Eng().Templates().Instantiate("Spider", {1, 0, 1}, engine::Quaternion::Identity());
    });
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->Tag(), "Player");
    EXPECT_EQ(spider->Layer(), Layers::Player);
    auto* controller = spider->GetComponent<NewSpiderController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GroundMask, Layers::Mask(Layers::Ground));
    EXPECT_EQ(controller->Mecanim.Get(), spider->GetComponent<engine::Animator>());
    EXPECT_EQ(controller->ToAssignHelperVars.Get(), spider->GetComponent<engine::LegAnimator>());
    ASSERT_NE(spider->GetComponent<PlayerStates>(), nullptr);
    auto* body = spider->GetComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsTrigger());
    EXPECT_EQ(body->Size(), game::kBodySize);

    Steps(20);
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_TRUE(spider->GetComponent<engine::LegAnimator>()->IsGrounded());
    EXPECT_LT(engine::Vector3::Distance(spider->GetTransform().Position(), {1, 0, 1}), 1e-4f);
    EXPECT_EQ(spider->GetComponent<PlayerStates>()->currentHealth, 100.0f);

    // The walk clip's step events play the step sound.
    auto* animator = spider->GetComponent<engine::Animator>();
    animator->clips = {{"Walk", 0.5f, true}};
    animator->events = {{"Walk", 0.25f, "PlayStepAudio"}};
    animator->Play("Walk");
    // The event at 0.25 s of the 0.5 s looping clip comes round again at 0.75 s, so two sounds
    // mean the steps passed 0.75 s but not 1.25 s.
    Steps(50);
    const auto steps = spider->GetComponent<engine::AudioSource>()->OneShots();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].clip, "SpiderStep");
}

}  // namespace
