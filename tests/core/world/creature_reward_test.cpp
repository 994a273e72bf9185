/*
 * Checks how a caught creature turns into stock, cargo and experience, and when it must not. The
 * fixture adds a stock, an ads manager and a floating text template to a creature level. Tests
 * then either let frames drain a creature or call EnnemyCatched directly, and read the results
 * from the stock and the creature's property controller. Health display, a catch cancelled in time
 * and regeneration are covered as well.
 */
#include "core/creatures/enemy_propertys_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creatures/floating_text.h"
#include "core/player/stock_manager.h"
#include "engine/core/scene_query.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "core/ads/ads_manager.h"
#include "tests/support/creature_scene.h"

using namespace studio;
using namespace gameplay;

using eEnnemy::EnemyBehavior;
using eEnnemy::EnemyState;
using engine::Vector3;

namespace creaturetest {
namespace {

// Serves as template key and as object name, which is how XpShown can find the spawned text by
// name.
constexpr const char* kXpText = "XpText";

class CreatureRewards : public CreatureScene {
protected:
    // The builder puts FloatingText and the Text it writes to on one object, so XpShown can read
    // the Text straight from the object it finds.
    CreatureRewards() {
        Eng().Templates().Register(kXpText, {kXpText, {1, 1, 1}}, [] {
            engine::SceneObject* object = engine::SceneObject::Create(kXpText);
            auto* floating = object->AddComponent<FloatingText>();
            floating->sign = "+";
            floating->damageText = object->AddComponent<engine::Text>();
            return object;
        });
    }
    void SetUp() override {
        BuildLevel();
        engine::SceneObject* hud = engine::SceneObject::Create("Stock");
        stock = hud->AddComponent<StockManager>();
        ads = engine::SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
    }
    // A record dropping 4 Meat, 2 Teeth and 30 Xp, paying 3 experience.
    static std::shared_ptr<eEnnemy::EnemyPropertys> ThreeDrops(EnemyBehavior behavior) {
        auto record = Record(behavior);
        // Xp is listed among the drops to show that it is treated apart from the currencies: the
        // 30 must not reach the stock, and the experience paid comes from xpGiven.
        record->resourcesToDrop = {{ResourceType::Meat, 4}, {ResourceType::Teeth, 2}, {ResourceType::Xp, 30}};
        record->xpGiven = 3;
        record->cargoWeight = 1;
        return record;
    }
    // What a catch by the spider does to a creature.
    void CatchBySpider(EnemyController& c) {
        // The change to Catched is queued 0.2 s ahead, although isCatched is set at once. A
        // release inside that gap has to win over the queued change.
        c.currentAttacker = Spider();
        c.DisableEnemy(false);
        c.rollOnCatch = c.isCatched = true;
        c.catchingSpeed = 100;
        c.extraSilkCoef = 1;
        c.StartDelayedChangeState(EnemyState::Catched, 0.2f);
    }
    // Clears the flags and starts the escape but does not itself withdraw the change queued by
    // CatchBySpider; the controller has to drop it.
    void ReleaseBySpider(EnemyController& c) {
        c.rollOnCatch = c.isCatched = false;
        c.StartEscapeThenWalk(1.5f);
    }
    // Gives an empty string when no text was spawned, so a missing effect fails as a plain text
    // mismatch.
    std::string XpShown() const {
        engine::SceneObject* fx = engine::FindObject(kXpText);
        return fx ? fx->GetComponent<engine::Text>()->GetText() : "";
    }

    StockManager* stock = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(CreatureRewards, HealthTextRoundsHalfToEven) {
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    EnemyPropertysController* properties = c->enemyPropertyController.Get();
    // 12.5 and 13.5 are exact in a float, so they are true ties: both go to the even neighbour, 12
    // and 14, where rounding half up would give 13 for the first. A negative value is shown as it
    // is, not clamped to 0.
    const std::vector<std::pair<float, std::string>> cases = {
        {12.5f, "12%"}, {13.5f, "14%"}, {100, "100%"}, {-3.4f, "-3%"}};
    for (const auto& [value, text] : cases) {
        properties->SetCurrentHealth(value);
        EXPECT_EQ(properties->healthText.Get()->GetText(), text);
    }
}

TEST_F(CreatureRewards, TheSpiderIsPaidOncePerCurrencyDropAndTheCreatureRecycled) {
    Frames(1);  // the ads manager starts with every factor at 1
    // Has to come after the first frame, or the ads manager's start would put the factor back to
    // 1. It doubles the experience, 3 to 6.
    ads->ActivatePowerUpXP(true);
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0}, ThreeDrops(EnemyBehavior::Passive));
    c->enemyPropertyController.Get()->xpFx = kXpText;
    const float cargoBefore = player->currentCargo;
    c->currentAttacker = Spider();
    c->catchingSpeed = 1000;
    c->extraSilkCoef = 1;
    // Sets the rolling state by hand and skips the catch delay; with a catching speed of 1000 two
    // frames are enough to drain the creature.
    c->isRolling = true;
    Frames(2);

    EXPECT_TRUE(c->isDead);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Meat), 4);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Teeth), 2);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Xp), 0);
    // The cargo weight is 1 and there are two currencies, Meat and Teeth, so the cargo grows by 2:
    // neither the amounts (4 and 2) nor the Xp drop count.
    EXPECT_FLOAT_EQ(player->currentCargo - cargoBefore, 2);  // once per currency drop
    EXPECT_EQ(c->enemyPropertyController.Get()->xpGiven, 6);
    EXPECT_EQ(XpShown(), "+6exp");
    // No catcher listed it: it goes back to its spawner all the same.
    EXPECT_FALSE(c->Owner()->ActiveSelf());
    ASSERT_EQ(spawner->availablenemyPool.size(), 1u);
    // Further frames must not pay the dead creature again.
    Frames(10);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Meat), 4);
}

TEST_F(CreatureRewards, PowerUpsAndCardsScaleTheReward) {
    struct Case {
        float xpFactor, resourceFactor;
        int32_t xpCard, resourceCard;
        int32_t xp;
        int64_t meat;
    };
    // Factors multiply and cards add a percentage: 3 experience with a 50 card is 4.5, cut to 4,
    // and 4 Meat with a 50 card is 6. A factor of 2.9 counts as 2, giving 8 and not 11.
    const std::vector<Case> cases = {
        {1, 1, 0, 0, 3, 4},
        {2, 1, 0, 0, 6, 4},
        {1, 1, 50, 0, 4, 4},   // 4.5 truncated
        {1, 2, 0, 0, 3, 8},
        {1, 1, 0, 50, 3, 6},
        {1, 2.9f, 0, 0, 3, 8},  // the whole part of the factor
    };
    for (const Case& test : cases) {
        // Factors and card values outlast a creature, so a case sets all four, including those it
        // leaves neutral.
        AdsManager::PowerUps().powerUpXp = test.xpFactor;
        AdsManager::PowerUps().powerUpRessources = test.resourceFactor;
        Prefs().SetInt(EnemyPropertysController::kXpCardKey, test.xpCard);
        Prefs().SetInt(EnemyPropertysController::kResourcesCardKey, test.resourceCard);
        // Empties the stock first, since the Meat check reads a total and not a difference.
        stock->LoseAllStock();
        EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0}, ThreeDrops(EnemyBehavior::Passive));
        c->enemyPropertyController.Get()->EnnemyCatched(Spider(), false);
        EXPECT_EQ(c->enemyPropertyController.Get()->xpGiven, test.xp);
        EXPECT_EQ(stock->StockAvailable(ResourceType::Meat), test.meat);
        c->Owner()->SetActive(false);
    }
}

// A creature let go within the 0.2 s of its catch stays free: it must not turn caught, drain, die and pay.
TEST_F(CreatureRewards, ACatchReleasedBeforeItsDelayLeavesTheCreatureFree) {
    EnemyController* c = Spawn(EnemyBehavior::Melee, {-5, kGround, -4}, ThreeDrops(EnemyBehavior::Melee));
    Frames(1);
    CatchBySpider(*c);
    Frames(6);  // 0.1 s
    ReleaseBySpider(*c);
    // Half a second, well past the 0.2 s at which the queued change would have fired.
    Frames(30);

    EXPECT_NE(c->currentState, EnemyState::Catched);
    EXPECT_FALSE(c->isRolling);
    EXPECT_FALSE(c->isDead);
    EXPECT_GT(c->currentHealth, 0);
    EXPECT_TRUE(stock->stockResources.empty());
    EXPECT_TRUE(c->Owner()->ActiveSelf());
}

TEST_F(CreatureRewards, RegenerationFromNoHealthRestoresTheCreature) {
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    c->currentHealth = 0;
    c->fillHealth = true;
    // Half the health in 1.25 s means a full refill takes 2.5 s, or 150 frames. The 165 frames run
    // in total go past that, so the final check also shows that health stops at lifeDuration and
    // that fillHealth clears itself.
    Frames(75);  // 1.25 s: half way
    EXPECT_NEAR(c->currentHealth, c->lifeDuration / 2, c->lifeDuration * 0.05f);
    Frames(90);
    EXPECT_FLOAT_EQ(c->currentHealth, c->lifeDuration);
    EXPECT_FALSE(c->fillHealth);
}

}  // namespace
}  // namespace creaturetest
