// The ads manager's recurring offers: the gift chest's schedule and content, the pick-up drop, and the ad
// power-ups' countdowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/economy/level_manager.h"
#include "core/player/player_states.h"
#include "engine/core/scene_query.h"
#include "engine/math/random.h"
#include "core/ads/gift_chest_draw.h"
#include "tests/support/ads_scene.h"

using namespace gameplay;

namespace adstest {
namespace {

// Checks the ads manager's timed offers by calling it at chosen moments and letting scene time
// pass between the calls. The fixture registers a bare object as the pick-up template, so dropped
// pick-ups have no countdown of their own and stay in the scene to be counted. The chest's content
// is tested apart from the scene, directly on GiftChestDraw with its own engine and preferences.
class Offers : public AdsScene {
protected:
    static constexpr const char* kPickUp = "TestPickUp";

    void SetUp() override {
        Eng().Templates().Register(kPickUp, {kPickUp, {1, 1, 1}}, [] { return SceneObject::Create(kPickUp); });
        BuildAds();
        ads->PowerUpPrefab = kPickUp;
        Frames(1);
    }
    std::vector<SceneObject*> PickUps() {
        std::vector<SceneObject*> found;
        Eng().Scenes().ActiveScene()->ForEachObject([&](SceneObject* o) {
            // Matching by name works because the template creates its objects under the same name
            // it is registered by.
            if (!o->IsDestroyed() && o->Name() == kPickUp) found.push_back(o);
        });
        return found;
    }
};

TEST_F(Offers, AGiftChestShowsAtMostOnceEvery45SecondsAndOnlyOnceTheFirstAreaIsOpen) {
    ads->ShowGift();  // area 1 still locked: nothing, and the chest stays ready
    EXPECT_FALSE(ui->GiftChest.Get()->ActiveSelf());
    EXPECT_TRUE(ads->canShowGift);

    Unlock(1);
    m.levels->currentLevel = 1;
    ads->ShowGift();
    ASSERT_TRUE(ui->GiftChest.Get()->ActiveSelf());
    // A level-1 player gets one Teeth.
    EXPECT_EQ(ui->giftType, ResourceType::Teeth);
    EXPECT_EQ(ui->amountGift, 1);

    // Hidden by hand, so that a chest seen active later can only come from a new ShowGift.
    ui->GiftChest.Get()->SetActive(false);
    // These calls come 10, 20, 30 and 40 seconds after the chest was shown, all inside the 45. The
    // 6 seconds after the loop make it 46.
    for (int exit = 0; exit < 4; ++exit) {
        Seconds(10);
        ads->ShowGift();
    }
    EXPECT_FALSE(ui->GiftChest.Get()->ActiveSelf());
    Seconds(6);
    ads->ShowGift();
    EXPECT_TRUE(ui->GiftChest.Get()->ActiveSelf());
}

TEST(GiftChestContent, ByLevelWithFragmentsOnlyOnceOpenAndAlreadyNeeded) {
    testsupport::TempFolder folder;
    engine::Engine engine;
    // A temporary folder gives the test its own preferences, so no fragment counts as needed until
    // the test says so.
    engine.Storage().SetFolder(folder.Path());
    engine::Preferences& prefs = engine.Storage().Prefs();
    using E = GiftChestDraw::Entry;
    // Writes each entry as type, minimum and maximum, so that one string comparison covers the
    // entries, their ranges and their order.
    const auto types = [](const std::vector<E>& entries) {
        std::string out;
        for (const E& e : entries)
            out += std::string(EnumName(e.type)) + " " + std::to_string(e.min) + "-" + std::to_string(e.max) + ";";
        return out;
    };
    EXPECT_EQ(types(GiftChestDraw::Candidates(1, true, prefs)), "Teeth 1-1;");
    EXPECT_EQ(types(GiftChestDraw::Candidates(2, false, prefs)), "Teeth 1-3;Gems 1-2;");
    EXPECT_EQ(types(GiftChestDraw::Candidates(3, false, prefs)), "Teeth 3-7;Gems 3-3;");
    EXPECT_EQ(types(GiftChestDraw::Candidates(4, false, prefs)), "Teeth 4-10;Gems 3-5;");
    EXPECT_EQ(types(GiftChestDraw::Candidates(9, true, prefs)), "Teeth 5-15;Gems 3-5;");
    prefs.SetInt("resourceNeededredFragment", 1);
    prefs.SetInt("resourceNeededpurpleFragment", 1);
    // Fragments need both conditions: above they were open but not needed, here they are needed
    // but not open, and only the next check has both.
    EXPECT_EQ(types(GiftChestDraw::Candidates(9, false, prefs)), "Teeth 5-15;Gems 3-5;");
    EXPECT_EQ(types(GiftChestDraw::Candidates(9, true, prefs)),
              "Teeth 5-15;Gems 3-5;purpleFragment 3-5;redFragment 1-1;");

    // Both ends of an amount's range are drawn.
    engine::Random random(7);
    // Both start outside the range 4 to 10, so each must be replaced by a drawn amount. The fixed
    // seed repeats the same 400 draws on every run.
    int64_t low = 100, high = 0;
    for (int i = 0; i < 400; ++i) {
        const auto chest = GiftChestDraw::Draw({{ResourceType::Teeth, 4, 10}}, random);
        low = std::min(low, chest.amount);
        high = std::max(high, chest.amount);
    }
    EXPECT_EQ(low, 4);
    EXPECT_EQ(high, 10);
}

TEST_F(Offers, APickUpDropsAfter20SecondsThenEvery90AndARolledOneLandsBehindTheSpider) {
    SceneObject* spider = SceneObject::Create("Spider");
    spider->AddComponent<PlayerStates>();
    spider->GetTransform().SetRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::Up()));  // facing +x
    Unlock(1);
    // Ten is the least experience at which a pick-up drops; the test later tries 9 and gets
    // nothing.
    m.game->GetGameData()->SetCurrentXPAmount(10);

    Seconds(18.5f);
    ads->SpawnPowerUp({1, -0.77f, 2}, false);
    EXPECT_TRUE(PickUps().empty());
    Seconds(1.5f);
    ads->SpawnPowerUp({1, -0.77f, 2}, false);
    // The first call has just used the drop, so this one at the same moment must add nothing.
    ads->SpawnPowerUp({1, -0.77f, 2}, false);
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(PickUps()[0]->GetTransform().Position(), (engine::Vector3{1, -0.22f, 2}));
    EXPECT_FLOAT_EQ(PickUps()[0]->GetTransform().LocalScale().x, 0.7f);

    Seconds(89);
    ads->SpawnPowerUp({1, -0.77f, 2}, true);
    EXPECT_EQ(PickUps().size(), 1u);
    Seconds(1.5f);
    m.game->GetGameData()->SetCurrentXPAmount(9);
    ads->SpawnPowerUp({1, -0.77f, 2}, true);
    // The refusal does not use up the drop: with 10 experience again, the next call succeeds
    // without further waiting.
    EXPECT_EQ(PickUps().size(), 1u) << "below 10 experience nothing drops";
    m.game->GetGameData()->SetCurrentXPAmount(10);
    ads->SpawnPowerUp({1, 3, 2}, true);
    ASSERT_EQ(PickUps().size(), 2u);
    const engine::Vector3 rolled = PickUps()[1]->GetTransform().Position();
    // Facing +x, behind is toward -x: from x 1 the pick-up lands 4 units back at -3, with z
    // unchanged. Its height is -0.22 although the call passed 3.
    EXPECT_NEAR(rolled.x, -3, 1e-4);
    EXPECT_NEAR(rolled.z, 2, 1e-4);
    EXPECT_FLOAT_EQ(rolled.y, -0.22f);
}

TEST_F(Offers, EachPowerUpRunsItsOwnMinuteAndTheTimerShowsTheOneThatRuns) {
    SceneObject* hud = SceneObject::Create("PowerUpTimer");
    ads->PowerUpTimer = hud;
    ads->powerUpTimerText = SceneObject::Create("Time", hud)->AddComponent<engine::Text>();
    hud->SetActive(false);
    // A reference to the manager's own factors, so later reads see each change. A factor of 1
    // leaves the value as it is and 2 doubles it.
    PowerUpFactors& factors = AdsManager::PowerUps();

    ads->ActivatePowerUpDamage(false);  // an unpaid offer changes nothing
    EXPECT_FLOAT_EQ(factors.powerUpDamage, 1);
    EXPECT_FALSE(hud->ActiveSelf());

    ads->ActivatePowerUpDamage(true);
    EXPECT_FLOAT_EQ(factors.powerUpDamage, 2);
    EXPECT_TRUE(hud->ActiveSelf());
    Seconds(30);
    ads->ActivatePowerUpXP(true);
    Seconds(31);
    // Damage began at 0 and XP at 30 seconds. At 61 the first minute is over, while XP runs until
    // 90 and so has 29 left.
    EXPECT_FLOAT_EQ(factors.powerUpDamage, 1);
    EXPECT_FLOAT_EQ(factors.powerUpXp, 2) << "the second power-up ended with the first";
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_NEAR(ads->timer, 29, 0.1);
    EXPECT_EQ(ads->powerUpTimerText->GetText().substr(0, 2), "29");

    ads->ActivatePowerUpRessources(true);
    ads->ActivatePowerUpRessources(true);  // taken again: its minute starts anew, once
    // XP ends at 90 and the resources power-up, started at 61, at 121. The checks at 91 and 122
    // fall just after each end.
    Seconds(30);
    EXPECT_FLOAT_EQ(factors.powerUpXp, 1);
    EXPECT_FLOAT_EQ(factors.powerUpRessources, 2);
    Seconds(31);
    EXPECT_FLOAT_EQ(factors.powerUpRessources, 1);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(ads->powerUpActive);
}

}  // namespace
}  // namespace adstest
