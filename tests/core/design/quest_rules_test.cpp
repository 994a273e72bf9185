// The quest records: how a progress report moves an objective, the objectives' texts, quest completion and the
// saved form of the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/design/quest_data.h"
#include "engine/storage/json.h"
#include "engine/storage/record_json.h"

using namespace gameplay;

namespace {

using Obj = QuestObjective::QuestObj;
using Area = AreasManager::AreaType;

// Builds an objective of one kind; `set` fills the fields that kind uses. Leaving `set` out passes
// an empty std::function, and calling that would throw, hence the check.
Obj Objective(QuestsTypes kind, const std::function<void(Obj&)>& set = {}) {
    Obj objective;
    objective.ObjectiveType = kind;
    if (set) set(objective);
    return objective;
}

// Wraps one objective in a quest that is ready to receive reports. The quest takes its kind from
// the objective, because a report reaches quests by their kind.
Quest ActiveQuest(Obj objective) {
    Quest quest;
    quest.QuestType = objective.ObjectiveType;
    quest.QuestObjectives.Objectives.push_back(objective);
    quest.IsActive = true;
    return quest;
}

// One report against one objective: progress starts at `before`, a report of `amount` with
// `filters` arrives, and `after` and `complete` are what must result. Rows name just the filters
// they set, so the others reach the rules as not given.
struct RuleCase {
    const char* name;
    Obj objective;
    int64_t amount;
    QuestFilters filters;
    int32_t before;
    int32_t after;
    bool complete;
};

class ProgressRules : public ::testing::TestWithParam<RuleCase> {};

// The report takes its kind from the objective, so each row tests the filter and the amount, not
// the choice of quest; OnlyActiveQuestsOfTheReportedKindAdvance covers that.
TEST_P(ProgressRules, AReportMovesTheObjectiveAsItsKindSays) {
    const RuleCase& c = GetParam();
    QuestData data;
    Obj objective = c.objective;
    // The row is shared and const, so the starting progress goes into a copy.
    objective.CurrentProgress = c.before;
    data.Quests.push_back(ActiveQuest(objective));
    data.UpdateQuest({c.objective.ObjectiveType, c.amount, c.filters});
    const Obj& result = data.Quests[0].QuestObjectives.Objectives[0];
    EXPECT_EQ(result.CurrentProgress, c.after);
    EXPECT_EQ(result.IsCompleted(), c.complete);
}

// Shared by the tables and the tests below. The target is 100, so 30 or 64 is partial progress and
// 100 is complete.
const auto kCollect100Meat = Objective(QuestsTypes::CollectResources, [](Obj& o) {
    o.RequiredResources = {ResourceType::Meat, 100};
});
const auto kUpgradeCargo3 = Objective(QuestsTypes::UpgradePlayer, [](Obj& o) {
    o.PlayerUpgradeObjective = {PlayerUpgradeType::cargoCapacity, 3};
});
// The target of an area objective is a single unlock: progress 1 completes it.
const auto kUnlockArea2 = Objective(QuestsTypes::UnlockArea, [](Obj& o) { o.RequiredAreaToUnlock = {Area::area2}; });
// This takes two upgrades, so one matching report leaves it at 1 and incomplete.
const auto kCatcherSpeed2 = Objective(QuestsTypes::UpgradeMiniBot, [](Obj& o) {
    o.MinibotUpgradeObjective = {MiniBotType::Catcher, MinibotProperty::CatchingSpeed, 2};
});

// Progress stops at the target and does not go down: 500 against a target of 100 gives 100, and
// -30 leaves 40 at 40. An amount of 5000000000 does not fit the 32-bit progress, so it must end at
// the 32-bit maximum instead of wrapping. A filter left out matches nothing, whereas LevelUp needs
// none. KillEnemies stays incomplete, but a kind with no name counts as complete at progress 0.
// The last argument makes each row's name part of its test name, so names must be unique and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgressRules,
    ::testing::Values(
        RuleCase{"CollectClampsAtItsTarget", kCollect100Meat, 500, {.resourceType = ResourceType::Meat}, 0, 100, true},
        RuleCase{"CollectStaysAtItsTargetOnceThere", kCollect100Meat, 20, {.resourceType = ResourceType::Meat}, 100, 100,
                 true},
        RuleCase{"CollectIgnoresAnotherCurrency", kCollect100Meat, 50, {.resourceType = ResourceType::Teeth}, 0, 0, false},
        RuleCase{"CollectWithoutACurrencyAdvancesNothing", kCollect100Meat, 50, {}, 0, 0, false},
        RuleCase{"ACarriedStockPast32BitsSaturates",
                 Objective(QuestsTypes::CollectResources,
                           [](Obj& o) { o.RequiredResources = {ResourceType::Meat, std::numeric_limits<int32_t>::max()}; }),
                 int64_t{5'000'000'000}, {.resourceType = ResourceType::Meat}, 7, std::numeric_limits<int32_t>::max(), true},
        RuleCase{"ANegativeAmountTakesNothingBack", kCollect100Meat, -30, {.resourceType = ResourceType::Meat}, 40, 40,
                 false},
        RuleCase{"UpgradePlayerCountsItsProperty", kUpgradeCargo3, 1, {.playerProperty = PlayerUpgradeType::cargoCapacity},
                 1, 2, false},
        RuleCase{"UpgradePlayerWithoutAPropertyAdvancesNothing", kUpgradeCargo3, 1, {}, 0, 0, false},
        RuleCase{"UpgradePlayerIgnoresAnotherProperty", kUpgradeCargo3, 1, {.playerProperty = PlayerUpgradeType::moveSpeed},
                 0, 0, false},
        RuleCase{"ExchangeCountsTheCurrencyGiven",
                 Objective(QuestsTypes::ExchangeResources,
                           [](Obj& o) { o.RequiredExchangeResources = {ResourceType::Teeth, 30}; }),
                 30, {.resourceType = ResourceType::Teeth}, 0, 30, true},
        RuleCase{"UnlockAreaCompletesOnItsArea", kUnlockArea2, 1, {.areaType = Area::area2}, 0, 1, true},
        RuleCase{"UnlockAreaIgnoresAnotherArea", kUnlockArea2, 1, {.areaType = Area::area1}, 0, 0, false},
        RuleCase{"UpgradeFarmCountsItsPropertyOfAnyFarm",
                 Objective(QuestsTypes::UpgradeFarm,
                           [](Obj& o) { o.farmUpgradeObjective = {FarmProperty::income, 2}; }),
                 1, {.farmProperty = FarmProperty::income}, 1, 2, true},
        RuleCase{"UpgradeMiniBotNeedsTheBotTypeAndTheProperty", kCatcherSpeed2, 1,
                 {.minibotType = MiniBotType::Catcher, .miniBotProperty = MinibotProperty::CatchingSpeed}, 0, 1, false},
        RuleCase{"UpgradeMiniBotIgnoresThePropertyOfTheOtherBotType", kCatcherSpeed2, 1,
                 {.minibotType = MiniBotType::Deliver, .miniBotProperty = MinibotProperty::CatchingSpeed}, 0, 0, false},
        RuleCase{"UpgradeBlackMarketCountsItsProperty",
                 Objective(QuestsTypes::UpgradeBlackMarket,
                           [](Obj& o) { o.BlackMarketUpgradeObjective = {BMUpgradeType::level, 1}; }),
                 1, {.bmProperty = BMUpgradeType::level}, 0, 1, true},
        RuleCase{"LevelUpCountsEveryReport",
                 Objective(QuestsTypes::LevelUp, [](Obj& o) { o.RequiredUpgradeLevel = 3; }), 1, {}, 2, 3, true},
        RuleCase{"KillEnemiesNeverAdvancesNorCompletes", Objective(QuestsTypes::KillEnemies), 5, {}, 0, 0, false},
        RuleCase{"AnUnnamedKindNeverAdvancesAndCountsAsComplete", Objective(static_cast<QuestsTypes>(42)), 5,
                 {.resourceType = ResourceType::Meat}, 0, 0, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// One report moves every active quest of its kind, not just the first: quests 0 and 3 both reach
// 10.
TEST(QuestRules, OnlyActiveQuestsOfTheReportedKindAdvance) {
    QuestData data;
    Quest running = ActiveQuest(kCollect100Meat);
    Quest waiting = running;
    waiting.IsActive = false;
    // Active like `running`, so its kind alone keeps the report away.
    Quest otherKind = ActiveQuest(Objective(QuestsTypes::LevelUp));
    Quest alsoRunning = running;
    data.Quests = {running, waiting, otherKind, alsoRunning};
    data.UpdateQuest({QuestsTypes::CollectResources, 10, {.resourceType = ResourceType::Meat}});
    EXPECT_EQ(data.Quests[0].QuestObjectives.Objectives[0].CurrentProgress, 10);
    EXPECT_EQ(data.Quests[1].QuestObjectives.Objectives[0].CurrentProgress, 0);
    EXPECT_EQ(data.Quests[2].QuestObjectives.Objectives[0].CurrentProgress, 0);
    EXPECT_EQ(data.Quests[3].QuestObjectives.Objectives[0].CurrentProgress, 10);
}

struct TextCase {
    const char* name;
    Obj objective;
    const char* text;
};

class ObjectiveTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ObjectiveTexts, ReadAsTheirKindWritesThem) { EXPECT_EQ(GetParam().objective.GetDescription(), GetParam().text); }

// Enum names become words by a blank before a capital: cargoCapacity reads "cargo Capacity" and
// areaFTUE reads "area F T U E", while the digit in area2 stays attached. The mini bot text has
// two blanks before its property, and the exact comparison fails if one is removed. LevelUp
// switches between "level" and "levels", but the black market text says "times" even for 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectiveTexts,
    ::testing::Values(
        TextCase{"UpgradePlayer", kUpgradeCargo3, "Upgrade Player cargo Capacity 3 times"},
        TextCase{"Exchange",
                 Objective(QuestsTypes::ExchangeResources,
                           [](Obj& o) { o.RequiredExchangeResources = {ResourceType::whiteFragment, 5}; }),
                 "Exchange 5 white Fragment"},
        TextCase{"KillEnemies", Objective(QuestsTypes::KillEnemies), "Kill Enemies"},
        TextCase{"UnlockAreaKeepsADigitInTheAreaName", kUnlockArea2, "Unlock area2"},
        TextCase{"UnlockTheFirstArea",
                 Objective(QuestsTypes::UnlockArea, [](Obj& o) { o.RequiredAreaToUnlock = {Area::areaFTUE}; }),
                 "Unlock area F T U E"},
        TextCase{"UpgradeFarm",
                 Objective(QuestsTypes::UpgradeFarm, [](Obj& o) { o.farmUpgradeObjective = {FarmProperty::capacity, 2}; }),
                 "Upgrade Farm capacity 2 times"},
        TextCase{"Collect", kCollect100Meat, "Collect 100 Meat"},
        TextCase{"OneLevel", Objective(QuestsTypes::LevelUp), "Level Up 1 level"},
        TextCase{"SeveralLevels", Objective(QuestsTypes::LevelUp, [](Obj& o) { o.RequiredUpgradeLevel = 3; }),
                 "Level Up 3 levels"},
        TextCase{"UpgradeMiniBotKeepsTwoBlanksBeforeTheProperty", kCatcherSpeed2,
                 "Upgrade Mini Bot Catcher  Catching Speed 2 times"},
        TextCase{"UpgradeBlackMarket",
                 Objective(QuestsTypes::UpgradeBlackMarket,
                           [](Obj& o) { o.BlackMarketUpgradeObjective = {BMUpgradeType::turboSpeed, 1}; }),
                 "Upgrade Black Market turbo Speed 1 times"},
        TextCase{"AnUnnamedKindReadsAsItsNumber", Objective(static_cast<QuestsTypes>(42)), "42"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(QuestRules, ANewQuestIsDescribedByItsKind) { EXPECT_EQ(Quest{}.Description, "Upgrade Player : "); }

// Zero of zero must not count as done, or an empty quest would complete at once. The report
// matches the quest's kind and the quest is active, so the update also has to cope with an empty
// objective list.
TEST(QuestRules, AQuestWithoutObjectivesShowsNothingDoneAndNeverCompletes) {
    Quest quest;
    quest.QuestType = QuestsTypes::UnlockArea;
    quest.IsActive = true;
    QuestData data;
    data.Quests = {quest};
    data.UpdateQuest({QuestsTypes::UnlockArea, 1, {.areaType = Area::area1}});
    EXPECT_EQ(data.Quests[0].CurrentProgress(), 0);
    EXPECT_EQ(data.Quests[0].RequiredProgress(), 0);
    EXPECT_FALSE(data.Quests[0].IsQuestCompleted());
    EXPECT_FALSE(data.IsQuestCompeted(QuestsTypes::UnlockArea));
}

// IsQuestCompleted is not a plain query: once the reward is claimed, calling it on a complete
// quest also switches the quest off. The order of the two checks matters, since IsActive is still
// true before the call.
TEST(QuestRules, AskingWhetherAClaimedQuestIsCompleteClearsItsActiveFlag) {
    Quest quest = ActiveQuest(kUnlockArea2);
    quest.QuestObjectives.Objectives[0].CurrentProgress = 1;
    quest.RewardClaimed = true;
    EXPECT_TRUE(quest.IsQuestCompleted());
    EXPECT_FALSE(quest.IsActive);
}

// Activation takes the first eligible quest of the kind and stops there. Quest 0 has 100 of 100
// and is passed over, quest 1 is switched on and its 30 is reset to 0, and quest 2, an identical
// candidate, stays inactive.
TEST(QuestRules, ActivatingAKindSkipsActiveAndCompleteQuestsAndStartsFromNothing) {
    Quest done = ActiveQuest(kCollect100Meat);
    done.IsActive = false;
    done.QuestObjectives.Objectives[0].CurrentProgress = 100;
    Quest next = done;
    next.QuestObjectives.Objectives[0].CurrentProgress = 30;
    QuestData data;
    data.Quests = {done, next, next};
    data.ActivateQuest(QuestsTypes::CollectResources);
    EXPECT_FALSE(data.Quests[0].IsActive);
    EXPECT_TRUE(data.Quests[1].IsActive);
    EXPECT_EQ(data.Quests[1].QuestObjectives.Objectives[0].CurrentProgress, 0);
    EXPECT_FALSE(data.Quests[2].IsActive);
}

// The list goes through the whole save path: Serialize, JSON, the serializable record, then
// Deserialize into a new QuestData, so the values checked at the end must have come through the
// JSON.
TEST(QuestRules, TheSavedListKeepsOrderProgressAndFlagsWithKindsAsNumbers) {
    QuestData data;
    Quest first = ActiveQuest(kCollect100Meat);
    first.QuestTitle = "First";
    first.QuestObjectives.Objectives[0].CurrentProgress = 64;
    first.QuestRewrad.Rwrds = {{QuestReward::RewardType::Xp, {}, {}, 50}};
    Quest second = ActiveQuest(kUnlockArea2);
    second.QuestTitle = "Second";
    second.IsActive = false;
    second.RewardClaimed = true;
    data.Quests = {first, second};

    const engine::Json json = engine::record_json::WriteRecord(data.Serialize(), engine::record_json::kSaveForm);
    // Kinds are saved as their enum numbers, so renumbering QuestsTypes or AreaType would change
    // the meaning of lists already saved.
    EXPECT_EQ(json["Quests"][0]["QuestType"], 5);
    EXPECT_EQ(json["Quests"][1]["QuestObjectives"]["Objectives"][0]["RequiredAreaToUnlock"]["AreaType"], 2);

    QuestDataSerializable back;
    engine::record_json::Problems problems;
    engine::record_json::ReadRecord(json, "QuestDataSerializable", back, problems);
    ASSERT_TRUE(problems.list.empty());
    QuestData restored;
    restored.Deserialize(back);
    // Stops the test on a wrong size, because the checks below index both quests.
    ASSERT_EQ(restored.Quests.size(), 2u);
    EXPECT_EQ(restored.Quests[0].QuestTitle, "First");
    EXPECT_TRUE(restored.Quests[0].IsActive);
    EXPECT_EQ(restored.Quests[0].QuestObjectives.Objectives[0].CurrentProgress, 64);
    EXPECT_EQ(restored.Quests[0].QuestRewrad.Rwrds[0].RewardAmount, 50);
    EXPECT_TRUE(restored.Quests[1].RewardClaimed);
    EXPECT_FALSE(restored.Quests[1].IsActive);
}

}  // namespace
