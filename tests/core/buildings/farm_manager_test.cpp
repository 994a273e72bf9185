// A farm through time: production while the game runs, the time away, the cap and the claim.
#include "core/buildings/farm_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "core/design/bm_data.h"
#include "core/economy/coins_reward_internet.h"
#include "engine/net/network_system.h"
#include "engine/storage/preferences.h"
#include "tests/menus/buildings/building_scene.h"
#include "tests/support/time_server.h"

using namespace gameplay;
using buildingtest::BuildingScene;

namespace {

// Runs the tests on one farm of a launched game whose income and capacity are replaced by small
// known numbers. SetUpData makes the farm read its data and its stored amount again, so the
// helpers end with it after changing either.
class FarmThroughTime : public BuildingScene {
protected:
    FarmManager* farm = nullptr;

    void SetUp() override {
        Launch();
        farm = Farm("FarmMeat");
        ASSERT_NE(farm, nullptr);
    }
    // One farm level, one property level: `income` per minute, room for `capacity`.
    void Shape(double income, double capacity) const {
        // The table holds a single value, so both current levels are set to 0, the one index that
        // exists. A level left over from the launched game could point outside it.
        farm->farmData->farmUpgradeData.income.values = {{{income}}};
        farm->farmData->farmUpgradeData.income.currentlvl = 0;
        farm->farmData->farmUpgradeData.capacity.values = {{{capacity}}};
        farm->farmData->farmUpgradeData.capacity.currentlvl = 0;
        farm->SetUpData();
    }
    void Store(double amount) const {
        // The amount goes through a float preference. Values such as 12.5 survive that exactly,
        // which lets the claim tests compare with ==.
        engine::Preferences::Current().SetFloat(farm->playerPrefsKey, static_cast<float>(amount));
        farm->SetUpData();
    }
    // The default of -1 cannot be mistaken for an empty farm: it shows that nothing was ever
    // written under the key.
    double Stored() const { return engine::Preferences::Current().GetFloat(farm->playerPrefsKey, -1.0f); }
};

TEST_F(FarmThroughTime, ProducesItsIncomePerMinuteWhileRunningAndStopsAtItsCapacity) {
    // 60 per minute is one per second, so 120 frames yield about 2 and the capacity of 10 is
    // reached after ten seconds.
    Shape(60, 10);
    EXPECT_EQ(farm->playerPrefsKey, "farmMeat");
    EXPECT_TRUE(farm->isActive);
    Frames(120);  // 2 s
    EXPECT_NEAR(farm->currentMeat, 2.0, 0.05);
    // Compares just the first four characters, because the rest of the label is of no interest
    // while the farm is still filling.
    EXPECT_EQ(Label("Level/Buildings/FarmMeat/SquareProgress/Stored").substr(0, 4), "2.00");

    // Ten more seconds would bring the amount to about 12. The exact comparisons below require the
    // cap itself, both in memory and in the preferences.
    Frames(60 * 10);
    EXPECT_EQ(farm->currentMeat, 10.0);
    EXPECT_TRUE(farm->isFull);
    EXPECT_EQ(Stored(), 10.0);
    EXPECT_EQ(Label("Level/Buildings/FarmMeat/SquareProgress/Stored"), "10/10");
}

TEST_F(FarmThroughTime, WithoutIncomeOrCapacityItProducesNothing) {
    Shape(0, 10);
    EXPECT_FALSE(farm->isActive);
    EXPECT_FALSE(Shown("Level/Buildings/FarmMeat/SquareProgress"));
    // With a capacity of 0 the empty farm already counts as full, so a positive income adds
    // nothing to it.
    Shape(60, 0);
    EXPECT_TRUE(farm->isFull);
    Frames(120);
    EXPECT_EQ(farm->currentMeat, 0.0);
    EXPECT_EQ(Label("Level/Buildings/FarmMeat/SquareProgress/Stored"), "0/0");
}

// One absence: the amount stored before it, the seconds away and the amount expected afterwards.
struct AwayCase {
    const char* name;
    double store;
    float away;
    double expected;
};
// GoogleTest finds this overload through the type's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class FarmTimeAway : public FarmThroughTime, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(FarmTimeAway, AddsTheIncomeOfTheTimeAwayWithinTheCapacity) {
    const AwayCase& c = GetParam();
    // 6 per minute is 0.1 per second. 100 seconds add 10 to the 20 in store, while 600 would add
    // 60 and are cut to the capacity of 50. A negative, infinite or NaN time must leave the 20
    // alone.
    Shape(6, 50);
    Store(c.store);
    // The time away is passed through the preferences, so it has to be written before the farm is
    // told to add it.
    engine::Preferences::Current().SetFloat(CoinsRewardInternet::kTimeSincePausedKey, c.away);
    farm->SetMeatPauseDuration();
    EXPECT_DOUBLE_EQ(farm->currentMeat, c.expected);
    EXPECT_DOUBLE_EQ(Stored(), c.expected);
}

// The names become part of the test names, where GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FarmTimeAway,
    ::testing::Values(AwayCase{"TenMinutes", 20, 100, 30}, AwayCase{"PastTheCapacity", 20, 600, 50},
                      AwayCase{"Negative", 20, -600, 20},
                      AwayCase{"NotANumber", 20, std::numeric_limits<float>::quiet_NaN(), 20},
                      AwayCase{"Infinite", 20, std::numeric_limits<float>::infinity(), 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmThroughTime, AStoreReadBackFromOutsideItsRangeIsClampedAndAClaimNeverLowersTheWallet) {
    Shape(6, 50);
    // A wallet that is not empty reveals a claim that subtracts: a store of -5 taken as it stands
    // would leave 2 instead of 7.
    Hold(ResourceType::Meat, 7);
    Store(-5);
    EXPECT_EQ(farm->currentMeat, 0.0);
    farm->Claim();
    EXPECT_EQ(Held(ResourceType::Meat), 7.0);
    Store(1e9);
    EXPECT_EQ(farm->currentMeat, 50.0);
}

TEST_F(FarmThroughTime, AClaimPaysTheStoreRaisedByTheMinePowerAndEmptiesIt) {
    Shape(6, 50);
    std::shared_ptr<BMData> market = m.game->GetBMData();
    const std::shared_ptr<BMUpgradeProperty> minePower = market->bmUpgradeData.minePower;
    // Makes sure that the first claim is paid without a bonus; otherwise the plain 12.5 below
    // would prove nothing.
    ASSERT_EQ(market->GetCurrentValue(*minePower), 0.0f);  // not on sale at the first market level

    Store(12.5);
    farm->Claim();
    EXPECT_EQ(Held(ResourceType::Meat), 12.5);
    EXPECT_EQ(farm->currentMeat, 0.0);
    EXPECT_EQ(Stored(), 0.0);

    // From the market level it is sold at, its values come from its additional curves.
    market->bmLevelData.SetCurrentLevel(minePower->marquetLvlRequiere);
    // An additive formula with nothing but an initial value gives a constant 20, which the next
    // assertion confirms before it is used.
    ValueFormula flat;
    flat.valueFormulaType = FormulaType::ValueAdditioner;
    flat.initialValue = 20;
    minePower->additionalValueFormulas = {flat, flat};
    ASSERT_EQ(market->GetCurrentValue(*minePower), 20.0f);
    Store(12.5);
    farm->Claim();
    // The first claim paid 12.5 and the second pays 12.5 raised by 20 percent, which is 15, so the
    // wallet holds 27.5.
    EXPECT_EQ(Held(ResourceType::Meat), 12.5 + 15);
}

TEST_F(FarmThroughTime, StoresAndReadsBackItsStoreAcrossAPause) {
    Shape(60, 100);
    Frames(60);
    Eng().NotifyPause(true);
    Frames(1);
    const double paused = Stored();
    EXPECT_NEAR(paused, 1.0, 0.05);
    // Changes the saved amount during the pause. If the farm carried on from memory it would show
    // about 1 after resuming, so 40 proves that it reads the store again.
    engine::Preferences::Current().SetFloat(farm->playerPrefsKey, 40);
    Eng().NotifyPause(false);
    Frames(1);
    EXPECT_NEAR(farm->currentMeat, 40.0, 0.05);
}

// Two launches against the web time service on loopback, ten minutes apart on its clock.
class FarmAcrossLaunches : public BuildingScene {
protected:
    testsupport::TimeServer server;

    FarmAcrossLaunches() {
        // The time service's address is set in the constructor, before any launch, because the
        // exchange begins with the launch. The server member is already built by then.
        Eng().AddSystem(std::make_unique<engine::NetworkSystem>()).SetTimeServiceUrl(server.BaseUrl());
    }
    void LaunchWithTime() {
        Launch([] { engine::SceneObject::Create("OfflineTime")->AddComponent<CoinsRewardInternet>(); });
        for (int i = 0; i < 4000; ++i) {
            // Frames of zero length let the exchange progress without any farm producing, so the
            // waiting time does not falsify the amounts. The short sleep gives the network real
            // time to answer, for up to 4000 rounds.
            Frames(1, 0.0);
            CoinsRewardInternet* time = CoinsRewardInternet::InstanceOrNull();
            if (time && !time->IsExchanging()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the exchange with the time service did not end";
    }
};

TEST_F(FarmAcrossLaunches, TheStoreOfAnActiveFarmGrowsByItsIncomeOverTheTimeAway) {
    server.Answer("07/03/2024-20:00:00");
    // The device clock is set to the same moment as the server's answer, here and after the
    // restart, so the two agree on the time away.
    testsupport::SetDeviceClock(Eng(), "07/03/2024-20:00:00");
    LaunchWithTime();
    FarmManager* farm = Farm("FarmSmallMeat");
    ASSERT_TRUE(farm && farm->isActive);  // the shipped data starts this farm producing
    // Copies the numbers before the restart, after which the farm has to be looked up again in the
    // new scene.
    const double income = farm->income;
    const double before = farm->currentMeat;
    Restart();

    server.Answer("07/03/2024-20:10:00");
    testsupport::SetDeviceClock(Eng(), "07/03/2024-20:10:00");
    LaunchWithTime();
    farm = Farm("FarmSmallMeat");
    ASSERT_NE(farm, nullptr);
    // Ten minutes at the income per minute are added to the earlier amount, up to the capacity.
    // The tolerance covers the rounding of amounts stored as floats.
    EXPECT_NEAR(farm->currentMeat, std::min(before + income * 10, farm->capacity), 0.01);
    EXPECT_EQ(Farm("FarmMeat")->currentMeat, 0.0);  // inactive: nothing grows
}

}  // namespace
