/*
 * Checks how a mini-bot manager turns upgrade levels and shop grants into living bots. The
 * fixture's StartManager sets the count levels, builds a base with a row of eggs and runs one
 * step, in which the starting bots appear. From there the tests raise an upgrade or grant a pack,
 * let simulated time pass and count the bots. Granted bots are kept in the preferences, so the
 * restart tests reopen these and rebuild the level before they start a second manager.
 */
#include "core/bots/mini_bot_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/bot_scene.h"

using namespace gameplay;
using bottest::SceneObject;
using bottest::Vector3;

namespace {

// The expected value is the count rounded up, plus the granted bots, less the living ones, and
// zero when that is negative. For example 2.3 becomes 3 with nobody living, a count of 3 with 5
// granted and 7 living leaves 1, and a count of 1 with 3 living gives 0 instead of -2.
TEST(MiniBotCountRule, CreatesOnlyWhatTheUpgradeAndTheGrantsAskBeyondTheLivingBots) {
    struct Case {
        const char* name;
        float count;
        int64_t granted;
        size_t living;
        int64_t missing;
    };
    const std::vector<Case> cases = {
        {"none wanted", 0, 0, 0, 0},
        {"two wanted at start", 2, 0, 0, 2},
        {"a fraction counts as one more", 2.3f, 0, 0, 3},
        {"granted bots come on top", 2, 5, 0, 7},
        {"granted bots already living are not hatched again", 2, 5, 7, 0},
        {"one upgrade after a grant adds one", 3, 5, 7, 1},
        {"a lowered count removes none", 1, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MiniBotManager::MissingBots(c.count, c.granted, c.living), c.missing);
    }
}

// Both data records are members because the tests upgrade them after the start and expect the
// running manager to react. A second StartManager in the same test sets levels on these same
// records again.
class MiniBotManagerTest : public bottest::BotScene {
protected:
    static constexpr int kStepsPerSecond = 50;

    void SetUp() override {
        BuildCatchLevel();
        catcherData = ShippedData(MiniBotType::Catcher);
        deliverData = ShippedData(MiniBotType::Deliver);
    }

    // A manager beside the spider's start with `eggs` eggs in a row; it starts on the next step.
    MiniBotManager* StartManager(int catchers, int delivers, int eggs = 2) {
        // The tests read the level as the number of bots: level 2 must yield two catchers at the
        // start. Both levels are set before the step below, since the starting bots are created in
        // that step.
        catcherData->mrUpgradeData.Count->SetCurrentLevel(catchers);
        deliverData->mrUpgradeData.Count->SetCurrentLevel(delivers);
        SceneObject* zone = SceneObject::Create("MainZone");
        zone->GetTransform().SetPosition({-4, creaturetest::kGround, -4});
        auto* manager = SceneObject::Create("Bots")->AddComponent<MiniBotManager>();
        manager->catcherPrefab = game::MiniBots::kCatcherTemplate;
        manager->deliverPrefab = game::MiniBots::kDeliverTemplate;
        manager->CatcherData = catcherData;
        manager->DeliverData = deliverData;
        manager->mainZone = zone;
        for (int i = 0; i < eggs; ++i) {
            SceneObject* egg = SceneObject::Create("Egg" + std::to_string(i));
            // The eggs stand two metres apart at x = 2, 4 and so on, so a bot found within a metre
            // of an open egg can be matched to that one egg.
            egg->GetTransform().SetPosition({2.0f + 2 * i, creaturetest::kGround, 6});
            MiniEgg entry;
            entry.pos = egg;
            entry._full = SceneObject::Create("Full", egg);
            entry._hatched = SceneObject::Create("Hatched", egg);
            // An egg starts closed, with its full look shown and its hatched look hidden, so the
            // hatching test can see both looks swap and swap back.
            entry._hatched->SetActive(false);
            manager->miniEgg.push_back(entry);
        }
        Steps(1);
        return manager;
    }
    // Rounds to the nearest step, because a product that lands just under a whole number would
    // lose a step if it were cut off. 0.4 s gives 20 steps at 50 a second.
    void Seconds(double s) { Steps(static_cast<int>(std::lround(s * kStepsPerSecond))); }

    std::shared_ptr<MiniBotData> catcherData;
    std::shared_ptr<MiniBotData> deliverData;
};

TEST_F(MiniBotManagerTest, StartCreatesTheUpgradeCountOfEachKindBesideTheBaseSharingOneRecordPerKind) {
    MiniBotManager* manager = StartManager(2, 1);
    ASSERT_EQ(manager->catchers.size(), 2u);
    ASSERT_EQ(manager->Delivers.size(), 1u);
    for (const auto& bot : manager->catchers) {
        // Each bot must point at the manager's own record, not at an equal copy. That sharing is
        // what lets one upgrade reach every bot of the kind.
        EXPECT_EQ(Cargo(bot.Get())->property, manager->CatcherProperties);
        EXPECT_EQ(Controller(bot.Get())->type, MiniBotType::Catcher);
        EXPECT_TRUE(Controller(bot.Get())->canMove);
    }
    EXPECT_EQ(Cargo(manager->Delivers[0].Get())->property, manager->DeliverProperties);
    // The catching speed is stored at a tenth of the upgrade's value, while the deliver bots'
    // cargo limit below is taken over unscaled.
    EXPECT_FLOAT_EQ(manager->CatcherProperties->catchingSpeed,
                    catcherData->mrUpgradeData.CatchingSpeed->currentValue() / 10.0f);
    EXPECT_FLOAT_EQ(manager->DeliverProperties->maxCargo, deliverData->mrUpgradeData.MaxCargo->currentValue());
    const Vector3 start = manager->SpawnPoint();
    EXPECT_NEAR(start.x, 1, 1e-4);
    EXPECT_NEAR(start.z, 1, 1e-4);
}

TEST_F(MiniBotManagerTest, RaisingTheCountHatchesOneEggHalfASecondLaterThatStaysOpenTenSeconds) {
    MiniBotManager* manager = StartManager(1, 0);
    ASSERT_EQ(manager->catchers.size(), 1u);
    catcherData->UpgradeProperty(*catcherData->mrUpgradeData.Count);  // the manager hears the level change
    // The two waits straddle the half-second delay: 20 steps end at 0.4 s, before step 25, and 10
    // more end at 0.6 s, after it.
    Seconds(0.4);
    EXPECT_EQ(manager->catchers.size(), 1u) << "hatched before the half second";
    Seconds(0.2);
    ASSERT_EQ(manager->catchers.size(), 2u);
    // Looks for whichever egg is open instead of a fixed index, so the test does not depend on how
    // the manager picks an egg.
    const auto open = std::find_if(manager->miniEgg.begin(), manager->miniEgg.end(), [](const MiniEgg& e) { return e.hatched; });
    ASSERT_NE(open, manager->miniEgg.end());
    EXPECT_TRUE(open->_hatched->ActiveSelf());
    EXPECT_FALSE(open->_full->ActiveSelf());
    // The bot came out of that egg (the agent may have moved it a little since).
    EXPECT_LT(creaturetest::HorizontalDistance(manager->catchers[1]->GetTransform().Position(),
                                               open->pos->GetTransform().Position()),
              1.0f);
    // The egg opened about 0.5 s after the upgrade and this wait ends at 10.6 s, just past its ten
    // open seconds.
    Seconds(10);
    EXPECT_FALSE(open->hatched);
    EXPECT_TRUE(open->_full->ActiveSelf());
    EXPECT_FALSE(open->_hatched->ActiveSelf());
}

TEST_F(MiniBotManagerTest, RaisingTheCargoRefreshesEveryCatchersGaugeAtOnce) {
    MiniBotManager* manager = StartManager(2, 0);
    catcherData->UpgradeProperty(*catcherData->mrUpgradeData.MaxCargo);
    // The expected text shows an empty cargo against the raised limit. No step runs between the
    // upgrade and the comparison, so the gauges have to change within the upgrade call itself.
    const std::string expected = MiniBotProperties::CargoText(0, catcherData->mrUpgradeData.MaxCargo->currentValue());
    for (const auto& bot : manager->catchers) EXPECT_EQ(Cargo(bot.Get())->currentCargoText->GetText(), expected);
    // Waits past the hatching delay, so that a bot wrongly asked for by a cargo upgrade would have
    // appeared by now.
    Seconds(1);
    EXPECT_EQ(manager->catchers.size(), 2u) << "no bot was missing";
}

TEST_F(MiniBotManagerTest, GrantedBotsComeOnTopAreNotHatchedAgainByUpgradesAndComeBackAfterARestart) {
    MiniBotManager* manager = StartManager(1, 0);
    // This pack adds five catchers to the one from the upgrade. They are counted without a step in
    // between, so a grant does not go through the delayed hatching.
    manager->InstanciatePack(IAPManager::IAP_Type::limitedPack);
    EXPECT_EQ(manager->catchers.size(), 6u);
    manager->InstanciatePack(IAPManager::IAP_Type::smallBundle);
    EXPECT_EQ(manager->catchers.size(), 6u) << "a bundle grants no bot";

    // The same count after a grant asks for nothing; one level more asks for one bot, once.
    manager->UpdateData(MiniBotType::Catcher);
    Seconds(1);
    EXPECT_EQ(manager->catchers.size(), 6u);
    catcherData->UpgradeProperty(*catcherData->mrUpgradeData.Count);
    // Together with the level change that the manager already hears, these calls repeat the
    // request within the half second. The count is then 2 + 5 granted - 6 living = 1, and it must
    // be met once, not once per request.
    manager->UpdateData(MiniBotType::Catcher);
    manager->UpdateData(MiniBotType::Catcher);
    Seconds(1);
    EXPECT_EQ(manager->catchers.size(), 7u);

    // The new manager has no living bots and learns of the grant from the reopened preferences: 2
    // from the upgrade and 5 granted make 7.
    ReopenPreferences();
    BuildCatchLevel();
    MiniBotManager* restarted = StartManager(2, 0);
    EXPECT_EQ(restarted->catchers.size(), 7u) << "the paid bots were lost at the restart";
}

// Packs can be taken again and again; the game holds each pack's bots once at most, and a save that holds more
// (from before the limit) is brought back to it.
TEST_F(MiniBotManagerTest, PacksGrantBotsUpToTheLimitAndASaveHoldingMoreIsBroughtBackToIt) {
    MiniBotManager* manager = StartManager(1, 0);
    engine::LogCapture capture;
    // Each pack asks for 10 bots against a limit of 18: the first gives 10, the second the
    // remaining 8 and the third none. The two messages checked below belong to the second and
    // third.
    for (int i = 0; i < 3; ++i) manager->InstanciatePack(IAPManager::IAP_Type::premiumOffer);
    EXPECT_EQ(manager->GrantedCatchers(), MiniBotManager::kMaxGrantedCatchers);
    EXPECT_EQ(manager->catchers.size(), 1u + MiniBotManager::kMaxGrantedCatchers);
    EXPECT_TRUE(capture->Contains("MiniBotManager: the pack's 10 catcher bots would pass the 18 bots shop packs "
                                  "grant at most; 8 are granted."));
    EXPECT_TRUE(capture->Contains("MiniBotManager: the pack's 10 catcher bots would pass the 18 bots shop packs "
                                  "grant at most; none is granted."));

    // Writes a number far above the limit straight into the save, past the check that a grant
    // makes.
    Prefs().SetInt(MiniBotManager::kGrantedCatchersKey, 1400);
    Prefs().Save();
    ReopenPreferences();
    BuildCatchLevel();
    // The capture has to exist before the manager starts, because the message about the save is
    // logged during that start.
    engine::LogCapture restart;
    MiniBotManager* restarted = StartManager(1, 0);
    EXPECT_EQ(restarted->catchers.size(), 1u + MiniBotManager::kMaxGrantedCatchers);
    // The corrected number must be written back as well, or the next start would meet the 1400
    // again.
    EXPECT_EQ(Prefs().GetInt(MiniBotManager::kGrantedCatchersKey), MiniBotManager::kMaxGrantedCatchers);
    const std::vector<std::string> lines = restart->Messages(engine::LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "MiniBotManager: the save holds 1400 catcher bots granted by shop packs, more than the 18 "
                         "they grant at most; 18 are kept."),
              1);
}

TEST_F(MiniBotManagerTest, WithoutEggsAHatchingLogsOneErrorAndTheBotStartsAtTheBase) {
    // No bots and no eggs at the start, so the one bot created later must come from the upgrade
    // and finds no egg.
    MiniBotManager* manager = StartManager(0, 0, 0);
    engine::LogCapture capture;
    catcherData->UpgradeProperty(*catcherData->mrUpgradeData.Count);
    Seconds(1);
    ASSERT_EQ(manager->catchers.size(), 1u);
    // Comparing the whole list of errors also proves that the message is not repeated on later
    // steps of that second.
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              std::vector<std::string>{"MiniBotManager: the base has no egg to hatch from; the new bot starts at the base."});
    EXPECT_LT(creaturetest::HorizontalDistance(manager->catchers[0]->GetTransform().Position(), manager->SpawnPoint()), 1.0f);
}

}  // namespace
