// Mini-bots on the shipped default level, in the app's runtime, with the spider standing still at the base.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_manager.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "core/creatures/spawner.h"
#include "core/world/area.h"
#include "core/world/areas_manager.h"
#include "engine/log/log.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "game/mini_bot_shopping_goal.h"
#include "game/mini_bots.h"
#include "game/runtime.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;

namespace game {
namespace {

// Gives the tests the bot manager, a way to buy a bot and the wallet's Meat. Bots act over many
// frames, so the tests wait with RunUntil for a state to appear and then check what must hold at
// that moment.
class MiniBotPlay : public testsupport::MainScenePlay {
protected:
    // The spider is left alone: nothing steers it.
    MiniBotPlay() : MainScenePlay(false) {
        // The scene gets a frame before the manager is looked up. The pointer can still be null,
        // which the first test asserts against before using it.
        Frames(1);
        bots = MiniBotManager::Instance();
    }

    // One more bot of the kind, bought as the menu buys it: a level up, then the manager's update.
    void BuyBot(MiniBotType type) {
        GameManager* game = GameManager::Instance();
        const auto data = type == MiniBotType::Catcher ? game->GetMiniBotCatcherData() : game->GetMiniBotDeliverData();
        data->UpgradeProperty(*data->mrUpgradeData.Count);
        // Callers do not count on a bot right after this; they wait until the manager's list holds
        // one.
        bots->UpdateData(type);
    }

    // The wallet, not the stock: what the spider has gathered but not paid in is counted by
    // StockManager.
    static double Meat() { return ResourcesManager::Instance()->AvailableAmount(ResourceType::Meat); }

    MiniBotManager* bots = nullptr;
};

TEST_F(MiniBotPlay, ACatcherBotHatchesHuntsBringsItsCatchHomeAndTheWalletRisesWhileTheSpiderStandsStill) {
    ASSERT_NE(bots, nullptr);
    EXPECT_TRUE(bots->catchers.empty()) << "no bot before the first Count level";
    // The first area opens as in play: its gates go down, so that the bot can walk in.
    for (Area* area : engine::FindObjectsOfType<Area>())
        if (area->areatype == AreasManager::AreaType::area1) area->UnlockArea();
    BuyBot(MiniBotType::Catcher);
    ASSERT_TRUE(RunUntil([&] { return bots->catchers.size() == 1; }, 1)) << "no bot hatched";
    engine::SceneObject* bot = bots->catchers.front().Get();
    ASSERT_NE(bot, nullptr);

    // Taken before the hunt, so that any step of the spider during both waits below shows up in
    // the difference.
    const engine::Vector3 spiderAt = PlayerStates::Instance()->GetTransform().Position();
    const double before = Meat();
    auto* cargo = bot->GetComponent<MiniBotProperties>();
    // Two waits, first for cargo and then for the wallet, so that a failure tells whether the hunt
    // or the way home broke.
    ASSERT_TRUE(RunUntil([&] { return cargo->currentCargo > 0; }, 240)) << "the bot caught nothing";
    EXPECT_FALSE(bot->GetComponent<MiniBotSilkController>()->cargoCovers.empty()) << "no cocoon hangs behind the bot";
    ASSERT_TRUE(RunUntil([&] { return Meat() > before; }, 240)) << "the catch never reached the wallet";
    engine::Vector3 moved = PlayerStates::Instance()->GetTransform().Position() - spiderAt;
    // Height is left out; the check is about walking across the floor.
    moved.y = 0;
    EXPECT_LT(moved.Magnitude(), 0.01f) << "the spider took part";
}

TEST_F(MiniBotPlay, ADeliverBotFetchesTheSpidersCargoAndUnloadsItAtTheBase) {
    // The spider stands away from the base with two cargo and a stock of Meat.
    PlayerStates* spider = PlayerStates::Instance();
    // About 15.6 units from the origin (10 and 12 along the axes), so the bot has a real way to
    // go.
    spider->GetTransform().SetPosition({-10, -0.77f, 12});
    Frames(2);
    spider->AddCargo(2);
    StockManager::Instance()->AddToStock(ResourceType::Meat, 7);
    // Read after the stock is filled, so the 7 Meat waiting there cannot pass for a payment.
    const double before = Meat();

    BuyBot(MiniBotType::Deliver);
    ASSERT_TRUE(RunUntil([&] { return bots->Delivers.size() == 1; }, 1));
    auto* bot = bots->Delivers.front()->GetComponent<MiniBotProperties>();
    ASSERT_TRUE(RunUntil([&] { return bot->currentCargo > 0; }, 60)) << "the bot never reached the spider";
    // The handover is complete in one go: the bot holds both cargo, and the spider's cargo and
    // stock are at zero.
    EXPECT_FLOAT_EQ(bot->currentCargo, 2);
    EXPECT_FLOAT_EQ(spider->GetCargoCount(), 0);
    EXPECT_DOUBLE_EQ(StockManager::Instance()->StockAvailable(ResourceType::Meat), 0);
    // Cargo and Meat are separate amounts: two cargo are carried, but the wallet has to rise by
    // the 7 Meat of the stock.
    ASSERT_TRUE(RunUntil([&] { return Meat() >= before + 7; }, 60)) << "the bot never paid its stock in";
    EXPECT_FLOAT_EQ(bot->currentCargo, 0);
}

TEST_F(MiniBotPlay, AnUnlockedAreaWithoutSpawnersLogsOneErrorAndTheBotKeepsItsGoal) {
    AreasManager* areas = AreasManager::Instance();
    // The level's own area4 with its spawners taken out.
    engine::SceneObject* area4 = engine::FindObject("Level/Areas/area4");
    ASSERT_NE(area4, nullptr);
    for (Spawner* spawner : area4->GetComponentsInChildren<Spawner>()) engine::SceneObject::DestroyImmediate(spawner->Owner());
    Frames(1);
    // The areas are gathered again once the spawners are gone and before area4 is unlocked, so the
    // bot meets an open area with nothing to hunt.
    areas->GetAllAreas();
    areas->UnlockArea(AreasManager::AreaType::area4);
    // Starts after the setup, so that messages from taking the level apart stay out of the count.
    engine::LogCapture capture;
    BuyBot(MiniBotType::Catcher);
    ASSERT_TRUE(RunUntil([&] { return bots->catchers.size() == 1; }, 1));
    auto* bot = bots->catchers.front()->GetComponent<MiniBotController>();
    const engine::Vector3 goal = bot->Goal();
    // Asks three more times on top of what the bot did by itself; the error must still appear
    // once, not once per request.
    for (int i = 0; i < 3; ++i) bot->GetHuntDestination();
    EXPECT_EQ(bot->Goal(), goal);
    const std::vector<std::string> errors = capture->Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "MiniBotController: the area area4 has no spawner; " + bot->Owner()->Name() + " keeps its goal.");
}

TEST_F(MiniBotPlay, TheAutopilotsChoreWalksToTheBuildingBuysACatcherAndComesBack) {
    ResourcesManager::Instance()->SetAmount(ResourceType::Meat, 600);
    Frames(1);
    engine::Joystick* stick = engine::FindObjectOfType<engine::Joystick>();
    ASSERT_NE(stick, nullptr);
    // Shared by the three goals below: the price one visit reads is what a later goal decides on.
    auto memory = std::make_shared<MiniBotShoppingGoal::Memory>();
    MiniBotShoppingGoal goal(memory);
    const AutopilotGoal::Hands hands(*stick);
    // Step is called again and again until it returns true, which marks the end of the chore.
    ASSERT_TRUE(RunUntil([&] { return goal.Step(hands); }, 60)) << "the chore never ended";
    EXPECT_EQ(GameManager::Instance()->GetMiniBotCatcherData()->mrUpgradeData.Count->CurrentLevel(), 1);
    // 600 Meat less the first catcher's price of 500 leaves 100.
    EXPECT_DOUBLE_EQ(Meat(), 100);
    EXPECT_FALSE(engine::FindObject(MiniBots::kMenuPath)) << "the menu was left open";
    ASSERT_TRUE(RunUntil([&] { return bots->catchers.size() == 1; }, 1)) << "no bot hatched";

    // The next visit reads the next price; with it not covered, the chore after that stays at the base.
    MiniBotShoppingGoal look(memory);
    ASSERT_TRUE(RunUntil([&] { return look.Step(hands); }, 60));
    ASSERT_TRUE(memory->price);
    // The 100 Meat left do not cover this price, which is what keeps the next goal at home.
    EXPECT_GT(*memory->price, 100);
    MiniBotShoppingGoal again(memory);
    const engine::Vector3 at = PlayerStates::Instance()->GetTransform().Position();
    // Has to end on its very first call, without a walk.
    EXPECT_TRUE(again.Step(hands));
    Frames(30);
    // Half a unit leaves room for a little drift but not for setting out to the building.
    EXPECT_LT(engine::Vector3::Distance(PlayerStates::Instance()->GetTransform().Position(), at), 0.5f);
}

}  // namespace
}  // namespace game
