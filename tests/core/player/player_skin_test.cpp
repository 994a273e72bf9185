/*
 * Checks how the player's skin component restores, unlocks, fits and animates skins, on a spider
 * put together in code. Each test starts with BuildSpider, which makes the scene and runs one
 * frame, so start code has run before the first check. Preferences carry the worn and unlocked
 * skins from one scene to the next, so building twice in a test stands for a second start of the
 * game. Settle lets a pop-in run out before scales are compared.
 */
#include "core/player/player_skin.h"

#include <gtest/gtest.h>

#include "core/player/silk_controller.h"
#include "engine/animation/leg_animator.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;
using engine::SceneObject;
using engine::Vector3;

namespace {

// A spider with three skins of one body each; the bodies rest at twice unit scale and carry leg animators.
class PlayerSkinTest : public testsupport::GameFixture {
protected:
    void BuildSpider() {
        Build(
            [this] {
                SceneObject* spider = SceneObject::Create("Spider");
                box = spider->AddComponent<engine::BoxCollider>();
                silk = spider->AddComponent<SilkController>();
                silk->silkSpawner = SceneObject::Create("Spinneret", spider);
                wearer = spider->AddComponent<PlayerSkin>();
                for (int i = 0; i < 3; ++i) {
                    PlayerSkins skin;
                    skin.skinIndex = i;
                    // Size and center differ for each skin, so a collider fitted to the wrong one
                    // shows: position 2 gives a width of 1 + 2 = 3 and a center height of 0.2.
                    skin.ColliderSize = {1.0f + i, 1, 1};
                    skin.ColliderCenter = {0, 0.1f * i, 0};
                    skin.skinSprite = "Skin" + std::to_string(i);
                    SceneObject* body = SceneObject::Create("Body" + std::to_string(i), spider);
                    body->GetTransform().SetLocalScale({2, 2, 2});
                    // Off from the beginning, so a leg animator found enabled later was switched
                    // on after the build.
                    body->AddComponent<engine::LegAnimator>()->SetEnabled(false);
                    skin.skinObjects.push_back(body);
                    skin.silkSpawner = SceneObject::Create("Spinneret", body);
                    bodies[i] = body;
                    wearer->skins.push_back(std::move(skin));
                }
            },
            ++scene_);
        Frames(1);
    }
    // 30 frames of 0.02 s make 0.6 s, enough for a pop-in to finish.
    void Settle() { Frames(30, 0.02); }

    engine::BoxCollider* box = nullptr;
    SilkController* silk = nullptr;
    PlayerSkin* wearer = nullptr;
    SceneObject* bodies[3] = {};
    // Raised before each build, so the first scene of a test gets 1 and a rebuilt one gets 2.
    int scene_ = 0;
};

TEST_F(PlayerSkinTest, AFirstStartWearsTheFirstSkinAndTheWornSkinIsRestoredAtTheNextStart) {
    BuildSpider();
    EXPECT_EQ(wearer->currentSkin, 0);
    EXPECT_EQ(Prefs().GetInt("SpiderUnlocked0"), 1);
    EXPECT_FALSE(wearer->skins[1].isUnlock());
    EXPECT_TRUE(bodies[0]->ActiveSelf());
    EXPECT_FALSE(bodies[1]->ActiveSelf());

    // No SetSkin follows, yet position 1 is worn after the rebuild: unlocking a skin also makes it
    // the stored, worn one.
    wearer->UnlockSkin(1);
    EXPECT_EQ(Prefs().GetInt("SpiderUnlocked1"), 1);
    ReopenPreferences();  // only what was flushed survives
    BuildSpider();
    EXPECT_EQ(wearer->currentSkin, 1);
    EXPECT_TRUE(wearer->skins[1].isUnlock());
    EXPECT_TRUE(bodies[1]->ActiveSelf());
    EXPECT_FALSE(bodies[0]->ActiveSelf());
}

TEST_F(PlayerSkinTest, WearingASkinFitsTheColliderMovesTheSpinneretAndPopsTheBodyIn) {
    BuildSpider();
    Settle();
    wearer->SetSkin(2);
    EXPECT_EQ(box->Size(), (Vector3{3, 1, 1}));
    EXPECT_EQ(box->Center(), (Vector3{0, 0.2f, 0}));
    EXPECT_EQ(silk->silkSpawner.Get(), wearer->skins[2].silkSpawner.Get());
    EXPECT_LT(bodies[2]->GetTransform().LocalScale().x, 0.5f);  // popping in from a tenth
    EXPECT_FALSE(bodies[0]->ActiveSelf());
    EXPECT_FALSE(bodies[0]->GetComponent<engine::LegAnimator>()->Enabled());
    // The legs of the new body stay off while it grows and come on once it has its full scale.
    EXPECT_FALSE(bodies[2]->GetComponent<engine::LegAnimator>()->Enabled());
    Settle();
    EXPECT_EQ(bodies[2]->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(bodies[2]->GetComponent<engine::LegAnimator>()->Enabled());
}

TEST_F(PlayerSkinTest, QuickChangesNeverLeaveABodyShrunk) {
    BuildSpider();
    Settle();
    wearer->SetSkin(1);
    Frames(2, 0.02);  // mid pop-in
    // Body 1 is taken off half grown. If its resting scale were read from the body at the next
    // change, the half-grown scale would become the new target and the body would stay small.
    wearer->SetSkin(0);
    wearer->SetSkin(1);
    wearer->SetSkin(1);  // the worn skin again replays its pop-in
    Settle();
    EXPECT_EQ(bodies[1]->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    wearer->SetSkin(0);
    Settle();
    EXPECT_EQ(bodies[0]->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(PlayerSkinTest, APositionOutsideTheListIsRefused) {
    BuildSpider();
    engine::LogCapture capture;
    // Three skins fill positions 0 to 2, so 3 is the first position past the end.
    wearer->SetSkin(3);
    wearer->UnlockSkin(-1);
    EXPECT_EQ(wearer->currentSkin, 0);
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 0);
    EXPECT_TRUE(capture->Contains("PlayerSkin: no skin at position 3; the skin is not changed."));
    EXPECT_TRUE(capture->Contains("PlayerSkin: no skin at position -1 to unlock."));
}

}  // namespace
