/*
 * Checks the bot controller's movement and goal decisions, first the plain stopping rule and then
 * the catcher and deliver behaviours. The behaviour methods are called directly on a built scene,
 * so a test sees the result of one decision without waiting for the bot to walk. The deliver tests
 * share a stock, a base and a spider, and follow cargo, stock and cocoons from the spider to the
 * bot and on to the base.
 */
#include "core/bots/mini_bot_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/player/stock_manager.h"
#include "core/world/zone_trigger.h"
#include "engine/physics/box_collider.h"
#include "tests/support/bot_scene.h"

using namespace gameplay;
using bottest::SceneObject;
using bottest::Vector3;

namespace {

// The destination lies on the line from start to goal, the offset of 5 before the goal. The
// diagonal is 10 long, so half of it remains: (3, 0, 4). A goal 2 away gives 2 - 5 = -3, a step
// backwards. With start and goal equal there is no direction to go in, and the point stays where
// it is.
TEST(MiniBotWalk, StopsItsOffsetShortOfTheGoal) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 goal;
        Vector3 destination;
    };
    const std::vector<Case> cases = {
        {"far goal", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}},
        {"diagonal", {0, 0, 0}, {6, 0, 8}, {3, 0, 4}},
        {"at the goal", {1, 0, 1}, {1, 0, 1}, {1, 0, 1}},
        {"closer than the offset backs off", {0, 0, 0}, {2, 0, 0}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(Vector3::Distance(MiniBotController::StopShort(c.from, c.goal, 5), c.destination), 1e-5f);
    }
}

class CatcherBotTest : public bottest::BotScene {};

// The bot has no target, so only the distance to its goal decides. No step runs between the calls,
// which keeps it at z = 3: the goal at z = -7 is 10 away and it goes on, the one at z = 8 is 5
// away and counts as reached.
TEST_F(CatcherBotTest, ACatcherWhoseCatchGotAwayHuntsAgainOnceAtItsLastGoal) {
    BuildCatchLevel();
    SceneObject* bot = PlaceBot(MiniBotType::Catcher, {3, creaturetest::kGround, 3});
    MiniBotController* controller = Controller(bot);
    controller->targetPosition = SceneObject::Create("Goal");
    controller->currentState = MinibotState::Attacking;
    controller->SetGoal({3, creaturetest::kGround, -7});
    controller->HandleCatcherBotBehavior();
    EXPECT_EQ(controller->currentState, MinibotState::Attacking) << "still on its way";
    controller->SetGoal({3, creaturetest::kGround, 8});
    controller->HandleCatcherBotBehavior();
    EXPECT_EQ(controller->currentState, MinibotState::Following);
}

class DeliverBotTest : public bottest::BotScene {
protected:
    void SetUp() override {
        BuildCatchLevel();
        stock = SceneObject::Create("Stock")->AddComponent<StockManager>();
        base = SceneObject::Create("Base");
        base->GetTransform().SetPosition({6, creaturetest::kGround, 6});
        Steps(1);
        player->maxCargo = 6;
    }
    // A deliver bot of capacity `capacity` within reach of the spider.
    SceneObject* DeliverNextToSpider(float capacity) {
        // Three units beside the spider, near enough for the hand-over that the tests trigger by
        // hand.
        SceneObject* bot = PlaceBot(MiniBotType::Deliver, SpiderAt() + Vector3(3, 0, 0), capacity);
        Controller(bot)->mainZone = base;
        Controller(bot)->targetPosition = SceneObject::Create("Goal");
        Steps(1);
        return bot;
    }
    // Two cocoons behind the spider from two finished catches.
    void HangSpiderCocoons() {
        for (int i = 0; i < 2; ++i) {
            EnemyController* creature = SpawnNear(1.5f);
            Steps(1);
            // Ends the covering at once instead of waiting for it, and before the next creature
            // appears, so the catches happen one after the other.
            silk->FinishCovering(creature->GetTransform());
        }
        // A fatal assertion leaves just this helper; the calling test would still go on.
        ASSERT_EQ(silk->cargoCovers.size(), 2u);
    }

    StockManager* stock = nullptr;
    SceneObject* base = nullptr;
};

// Capacity limits the cargo alone. Of the spider's 5 the bot takes 3 and leaves 2, while the 7
// meat, the 2 gems and both cocoons move over whole.
TEST_F(DeliverBotTest, TakesTheCargoThatFitsWithAllTheStockAndEveryCocoon) {
    SceneObject* bot = DeliverNextToSpider(3);
    HangSpiderCocoons();
    player->currentCargo = 5;
    stock->AddToStock(ResourceType::Meat, 7);
    stock->AddToStock(ResourceType::Gems, 2);

    Controller(bot)->HandleDeliverBotBehavior();
    EXPECT_FLOAT_EQ(Cargo(bot)->currentCargo, 3);
    EXPECT_FLOAT_EQ(player->currentCargo, 2);
    EXPECT_DOUBLE_EQ(Cargo(bot)->StockAvailable(ResourceType::Meat), 7);
    EXPECT_DOUBLE_EQ(Cargo(bot)->StockAvailable(ResourceType::Gems), 2);
    EXPECT_TRUE(stock->stockResources.empty());
    EXPECT_EQ(SilkOf(bot)->cargoCovers.size(), 2u);
    EXPECT_TRUE(silk->cargoCovers.empty());
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::GoingToDeposite);
}

// The spider's cargo is left unset here, and that decides: the 4 meat in stock are not enough to
// start a hand-over.
TEST_F(DeliverBotTest, IgnoresASpiderWithoutCargoAndHeadsForTheBase) {
    SceneObject* bot = DeliverNextToSpider(3);
    stock->AddToStock(ResourceType::Meat, 4);
    Controller(bot)->HandleDeliverBotBehavior();
    EXPECT_TRUE(Cargo(bot)->stockResources.empty());
    EXPECT_DOUBLE_EQ(stock->StockAvailable(ResourceType::Meat), 4);
    EXPECT_EQ(Controller(bot)->Goal(), base->GetTransform().Position());
}

TEST_F(DeliverBotTest, CargoTakenInsideTheBaseIsUnloadedThereOnce) {
    // The base's zone covers the spider and the bot.
    SceneObject* zoneObject = SceneObject::Create("MainZone");
    zoneObject->GetTransform().SetPosition(SpiderAt());
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    // Centred on the spider, the box reaches 6 to each side, and the bot stands 3 away.
    box->SetSize({12, 4, 12});
    box->SetTrigger(true);
    zoneObject->AddComponent<ZoneTrigger>()->zoneType = ZoneTrigger::ZoneTriggerType::MainZone;
    SceneObject* bot = DeliverNextToSpider(4);
    // Lets the trigger report the overlap before the hand-over, which must happen with the bot
    // already inside.
    Steps(2);
    ASSERT_TRUE(Controller(bot)->InBase());

    player->currentCargo = 2;
    Controller(bot)->HandleDeliverBotBehavior();
    ASSERT_FLOAT_EQ(Cargo(bot)->currentCargo, 2);
    Steps(2);
    EXPECT_FLOAT_EQ(Cargo(bot)->currentCargo, 0) << "the cargo stays on a bot standing in the base";
    // The hand-over's unload request has been used up, so a bot that stays in the zone does not
    // unload again.
    EXPECT_FALSE(Controller(bot)->TakeUnloadRequest());

    // Cargo that did not come from a hand-over inside the base waits for the next visit.
    Cargo(bot)->AddCargo(1);
    // More steps than the two that were enough for the unload above, so a late unload would be
    // noticed.
    Steps(5);
    EXPECT_FLOAT_EQ(Cargo(bot)->currentCargo, 1);
}

}  // namespace
