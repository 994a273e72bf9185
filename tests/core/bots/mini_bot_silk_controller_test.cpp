/*
 * Follows a catcher bot's silk from the thread on a creature to the cocoons it carries and
 * delivers. FinishCovering ends a catch, hangs a cocoon behind the bot and picks its next state
 * from the cargo. RemoveAllCargo then sends the cocoons to drop points and DestroyAllCargo pools
 * them directly. The cargo amount and the list of cocoons are separate, so tests fill each of them
 * on its own.
 */
#include "core/bots/mini_bot_silk_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "engine/log/log.h"
#include "tests/support/bot_scene.h"

using namespace gameplay;
using bottest::SceneObject;
using bottest::Vector3;

namespace {

const Vector3 kBotAt{3, creaturetest::kGround, 3};

class MiniBotSilkControllerTest : public bottest::BotScene {
protected:
    void SetUp() override {
        BuildCatchLevel();
        bot = PlaceBot(MiniBotType::Catcher, kBotAt);
        botSilk = SilkOf(bot);
    }
    // A creature caught by the bot, its reward given (one cargo), then finished.
    EnemyController* CatchAndFinish() {
        // The creature stands 1.5 m beside the bot, and the step after it lets the bot's range
        // pick it up as a target.
        EnemyController* creature = SpawnAt(kBotAt + Vector3(1.5f, 0, 0));
        Steps(1);
        EXPECT_TRUE(RangeOf(bot)->IsTarget(creature->Owner()));
        // The cargo is raised before the covering is finished, because FinishCovering looks at it
        // to decide between hunting on and going home.
        Cargo(bot)->AddCargo(1);
        botSilk->FinishCovering(creature->GetTransform());
        return creature;
    }

    SceneObject* bot = nullptr;
    MiniBotSilkController* botSilk = nullptr;
};

TEST_F(MiniBotSilkControllerTest, AFinishedCatchHangsACocoonBehindTheBotAndSendsItHomeOnceFull) {
    EnemyController* first = CatchAndFinish();
    EXPECT_EQ(botSilk->cargoCovers.size(), 1u);
    EXPECT_TRUE(RangeOf(bot)->targets.empty());
    EXPECT_TRUE(botSilk->silkDictionary.empty());
    EXPECT_FALSE(first->Owner()->ActiveSelf()) << "the creature is recycled";
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Following);
    EXPECT_TRUE(silk->cargoCovers.empty()) << "the spider carries nothing";

    // One from the first catch, two here and one from the second catch make four of four, which
    // sends the bot to deposit.
    Cargo(bot)->AddCargo(2);  // three of four
    CatchAndFinish();
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::GoingToDeposite);
}

TEST_F(MiniBotSilkControllerTest, NoMoreThanSixCocoonsHangBehindABot) {
    // The seventh request goes past the limit and must add neither a cocoon nor a thread, so the
    // list and the dictionary both stay at six.
    for (int i = 0; i < 7; ++i) botSilk->CreatCover();
    EXPECT_EQ(botSilk->cargoCovers.size(), 6u);
    EXPECT_EQ(botSilk->cargoSilkDictionary.size(), 6u);
}

TEST_F(MiniBotSilkControllerTest, UnloadingThrowsTheCocoonsOnToAllButTheLastDropPointAndKeepsACatchGoing) {
    std::vector<SceneObject*> points;
    std::vector<engine::Transform*> nodes;
    for (int i = 0; i < 3; ++i) {
        points.push_back(SceneObject::Create("Drop" + std::to_string(i)));
        // The drop points lie at x = -2, 0 and 2, far enough apart for a cocoon's final position
        // to tell which one it was thrown to.
        points.back()->GetTransform().SetPosition({-2.0f + 2 * i, 3, 8});
        nodes.push_back(&points.back()->GetTransform());
    }
    for (int i = 0; i < 5; ++i) botSilk->CreatCover();
    // Keeps a copy of the references, since the bot's own list is empty once the cocoons have
    // landed and their positions are still needed.
    const std::vector<engine::Ref<SceneObject>> covers = botSilk->cargoCovers;
    Controller(bot)->currentState = MinibotState::Attacking;
    botSilk->RemoveAllCargo(nodes, nullptr);
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Attacking);
    EXPECT_TRUE(botSilk->cargoSilkDictionary.empty());
    // The threads are gone at once, but the cocoons leave the list while the throws run, so the
    // scene needs time here.
    Steps(100);
    EXPECT_TRUE(botSilk->cargoCovers.empty());
    std::set<int> used;
    for (const auto& cover : covers) {
        EXPECT_FALSE(cover->ActiveSelf()) << "back in the pool";
        for (int i = 0; i < 3; ++i)
            if (Vector3::Distance(cover->GetTransform().Position(), points[i]->GetTransform().Position()) < 1e-3f) used.insert(i);
    }
    // Which points were hit depends on a draw, so the test asks for at least one hit and none on
    // index 2.
    EXPECT_FALSE(used.empty());
    EXPECT_EQ(used.count(2), 0u) << "the last drop point is never drawn";

    botSilk->CreatCover();
    Controller(bot)->currentState = MinibotState::GoingToDeposite;
    // The same call with a bot that was on its way to deposit moves it on to Following, whereas
    // the attacking bot above kept its state.
    botSilk->RemoveAllCargo(nodes, nullptr);
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Following);
}

TEST_F(MiniBotSilkControllerTest, ABaseWithoutDropPointsPutsTheCocoonsAwayWithOneErrorAndTheBotHuntsAgain) {
    for (int i = 0; i < 2; ++i) botSilk->CreatCover();
    Controller(bot)->currentState = MinibotState::GoingToDeposite;
    engine::LogCapture capture;
    botSilk->RemoveAllCargo({}, nullptr);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"MiniBotSilkController: the delivery has no drop points; the cocoons are put away."});
    EXPECT_TRUE(botSilk->cargoCovers.empty());
    // No step has run, so without drop points the cocoons must reach the pool during the call
    // itself.
    EXPECT_EQ(botSilk->availableCargoCoverPool.FreeCount(), 2u);
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Following);
}

TEST_F(MiniBotSilkControllerTest, WithdrawingFromACreatureWithoutAThreadChangesNothingAndTheThreadsOutAreCounted) {
    EnemyController* caught = SpawnAt(kBotAt + Vector3(1.5f, 0, 0));
    // This creature is about 8.5 m from the bot and gets no thread, which leaves exactly one
    // thread out after the step.
    EnemyController* other = SpawnAt(kBotAt + Vector3(-6, 0, -6));
    Steps(1);
    ASSERT_EQ(botSilk->silkDictionary.size(), 1u);
    botSilk->CancelDeploy(other->GetTransform());
    EXPECT_EQ(botSilk->silkDictionary.size(), 1u);
    EXPECT_NE(botSilk->MainSilkOf(caught->GetTransform()), nullptr);
    EXPECT_EQ(botSilk->deployedSilksCount, 1);
    botSilk->CancelDeploy(caught->GetTransform());
    EXPECT_EQ(botSilk->deployedSilksCount, 0);
}

TEST_F(MiniBotSilkControllerTest, DestroyingTheCargoPoolsEveryCocoonAndEmptiesTheBot) {
    // Cargo and cocoons are filled separately here, so the checks show that DestroyAllCargo clears
    // both.
    Cargo(bot)->AddCargo(3);
    for (int i = 0; i < 3; ++i) botSilk->CreatCover();
    EXPECT_EQ(botSilk->deployedCargoSilkscount, 3);
    botSilk->DestroyAllCargo();
    EXPECT_EQ(botSilk->deployedCargoSilkscount, 0);
    EXPECT_TRUE(botSilk->cargoCovers.empty());
    EXPECT_TRUE(botSilk->cargoSilkDictionary.empty());
    EXPECT_FLOAT_EQ(Cargo(bot)->currentCargo, 0);
    EXPECT_EQ(botSilk->availableCargoCoverPool.FreeCount(), 3u);
}

}  // namespace
