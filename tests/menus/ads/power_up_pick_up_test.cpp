// The power-up pick-up on the ground: touched by the spider it opens its offer and goes, leaving nothing;
// expired it leaves its effect where it lay, for as long as the effect plays; either way only its own tweens stop.
#include <gtest/gtest.h>

#include <memory>

#include "core/props/one_shot_effect.h"
#include "core/world/layers.h"
#include "engine/core/scene_query.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/ads_interface.h"
#include "library/halvex_tools.h"
#include "menus/ads/power_up_object.h"
#include "tests/support/ads_scene.h"

using namespace gameplay;

namespace adstest {
namespace {

// Plays a power-up pick-up through its two endings, the spider touching it and its countdown
// running out. The set-up registers physics and the templates before the ads scene is built, then
// parks a player-tagged spider away from the drop points. Drop makes a pick-up from its template,
// and the tests advance time and look at the popup, the pick-up and the effect. They hold the
// pick-up in an engine::Ref because it is destroyed along the way, and a null Get is how they see
// that.
class PickUp : public AdsScene {
protected:
    void SetUp() override {
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        game::AdsInterface::RegisterTemplates(Eng().Templates());
        BuildAds();
        spider = SceneObject::Create("Player");
        spider->SetTag(std::string(Tags::Player));
        spider->SetLayer(Layers::Player);
        // Far along x from the drops at x 0 and 3, so a touch happens only when a test moves the
        // spider.
        spider->GetTransform().SetPosition({20, -0.77f, 0});
        auto* body = spider->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        spider->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        Frames(1);
    }
    PowerUpObject* Drop(const engine::Vector3& at) {
        SceneObject* object = Eng().Templates().Instantiate(std::string(game::AdsInterface::kPickUpTemplate), at,
                                                            engine::Quaternion::Identity());
        object->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
        return object->GetComponent<PowerUpObject>();
    }
    bool EffectLeft() const { return engine::FindObject(game::AdsInterface::kExplodeTemplate) != nullptr; }

    SceneObject* spider = nullptr;
};

TEST_F(PickUp, TouchedInItsLastMomentItStillOpensItsOfferAndLeavesNoEffect) {
    float other = 0;
    // Has nothing to do with the pick-up, and shows at the end whether other tweens kept running.
    studio::HalvexTools::Interp([&other](float v) { other = v; }, 0, 10, 10);
    engine::Ref<PowerUpObject> pickUp = Drop({0, -0.22f, 0});
    Seconds(2);
    // Two seconds gone and 5.0 left: the countdown starts from 7 seconds, so 4.9 more leave about
    // 0.1.
    EXPECT_EQ(pickUp->timeLeft->GetText(), "5.0s");
    Seconds(4.9f);
    ASSERT_TRUE(pickUp.Get());
    EXPECT_LT(pickUp->timer, 0.15f);
    EXPECT_LT(pickUp->fillAmount->FillAmount(), 0.03f);
    const AdsType kind = pickUp->adsType;
    EXPECT_TRUE(kind == AdsType::powerUpDamage || kind == AdsType::powerUpRessources || kind == AdsType::powerUpXP);

    spider->GetTransform().SetPosition({0, -0.77f, 0});
    Frames(2);
    EXPECT_FALSE(pickUp.Get());
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(popup->TextHolder->ActiveSelf());
    EXPECT_FALSE(popup->RessourcesHolder->ActiveSelf());
    EXPECT_EQ(popup->titleT->GetText().substr(0, 2), "x2");
    Seconds(1);
    EXPECT_FALSE(EffectLeft());
    // About 7.9 seconds have run, so a steady 0 to 10 over 10 seconds stands near 7.9. Stopped at
    // the touch it would stand near 6.9.
    EXPECT_GT(other, 7.5f) << "another tween stopped with the pick-up";
}

TEST_F(PickUp, ExpiredItLeavesItsEffectWhereItLayUntilTheEffectHasPlayed) {
    engine::Ref<PowerUpObject> pickUp = Drop({3, -0.22f, 4});
    Seconds(7.2f);
    EXPECT_FALSE(pickUp.Get());
    SceneObject* effect = engine::FindObject(game::AdsInterface::kExplodeTemplate);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), (engine::Vector3{3, -0.22f, 4}));
    EXPECT_FALSE(PopupShown());
    Seconds(OneShotEffect::kLifetimeSeconds + 0.2f);
    EXPECT_FALSE(EffectLeft());
}

}  // namespace
}  // namespace adstest
