/*
 * Feeds experience to the level manager and checks the level, XP, bar texts, stored preferences,
 * design events, quest reports and area unlocks that follow. Start builds the scene and attaches
 * the widgets, so it comes before anything that reads the managers in m. The GameData from Game
 * supplies the XP each level costs and the area records. Level results are checked right after
 * IncreaseXP, while the area tests also advance frames, because an unlock may finish some time
 * after the gain that caused it.
 */
#include "core/economy/level_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/world/areas_manager.h"
#include "core/world/area.h"
#include "core/quests/quest_manager.h"
#include "tests/support/economy_scene.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;
using AreaType = AreasManager::AreaType;

namespace {

// The number at index i is the XP needed to leave level i, so {10, 30, 60} gives levels 0 to 2 and
// the 60 is never spent.
std::shared_ptr<GameData> Game(std::vector<int32_t> requirements, std::vector<Areas> areas = {}) {
    auto game = std::make_shared<GameData>();
    for (int32_t required : requirements) game->levels.push_back({required});
    game->areas = std::move(areas);
    return game;
}

class Levels : public economytest::EconomyScene {
protected:
    Managers m;
    engine::Text* badge = nullptr;
    engine::Text* xpText = nullptr;
    engine::Slider* bar = nullptr;

    void Start(std::shared_ptr<GameData> game, std::vector<AreaType> areas = {}) {
        // BuildManagers has to run this lambda before it returns: the lambda reads the local areas
        // by reference, and the assignments below use the widgets it creates.
        const auto extra = [&] {
            for (AreaType type : areas)
                SceneObject::Create(std::string(EnumName(type)))->AddComponent<Area>()->areatype = type;
            badge = SceneObject::Create("Badge")->AddComponent<engine::Text>();
            xpText = SceneObject::Create("XP")->AddComponent<engine::Text>();
            bar = SceneObject::Create("Bar")->AddComponent<engine::Slider>();
        };
        m = BuildManagers(extra, std::move(game), false);
        m.levels->levelNumberText = badge;
        m.levels->currentXPText = xpText;
        m.levels->slider = bar;
    }
};

TEST_F(Levels, ALevelUpReportsTheLevelsEndAndTheNewLevel) {
    Start(Game({10, 30, 60}));
    // Level 0 costs 10 of the 35, and the remaining 25 is short of the 30 for level 1, so it stays
    // as progress.
    m.levels->IncreaseXP(35);
    EXPECT_EQ(m.levels->currentLevel, 1);
    EXPECT_EQ(m.levels->currentXP, 25);
    EXPECT_EQ(DesignEvents("level_finished"), 1);
    EXPECT_EQ(DesignEvents("Player Level:1"), 1);
    EXPECT_EQ(DesignEvents("Player Level1"), 1);
    EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 1);
    EXPECT_EQ(Prefs().GetInt("CurrentXPAmount"), 25);
    EXPECT_EQ(badge->GetText(), "1");
    EXPECT_EQ(xpText->GetText(), "25/30");
    EXPECT_FLOAT_EQ(bar->Value(), 25.0f / 30.0f);

    m.levels->IncreaseXP(100);  // to the last index, where it stays
    m.levels->IncreaseXP(1000);
    // 25 + 100 pays the 30 and leaves 95 at index 2. The next 1000 is simply added, because there
    // is no further level to buy although 60 is exceeded.
    EXPECT_EQ(m.levels->currentLevel, 2);
    EXPECT_EQ(m.levels->currentXP, 1095);
    EXPECT_EQ(DesignEvents("level_finished"), 2);
    EXPECT_EQ(DesignEvents("Player Level:2"), 1);
    EXPECT_EQ(DesignEvents("Player Level2"), 1);
    EXPECT_EQ(DesignEvents("Player Level:3"), 0);
    // From a thousand on the amount is shortened to two decimals, so 1095 reads 1.10K, while the
    // requirement below a thousand stays plain.
    EXPECT_EQ(xpText->GetText(), "1.10K/60");
}

TEST_F(Levels, EveryLevelGainedSendsOneQuestReport) {
    Start(Game({10, 30, 60, 90}));
    const QuestManager& quests = *QuestManager::Instance();
    // 45 - 10 - 30 leaves 5 at level 2. Two reports with a total of 2 mean one unit per level, not
    // one report of 2.
    m.levels->IncreaseXP(45);  // two levels at once
    EXPECT_EQ(quests.ReportCount(QuestsTypes::LevelUp), 2);
    EXPECT_EQ(quests.ReportedAmount(QuestsTypes::LevelUp), 2);
    m.levels->IncreaseXP(4);  // no level
    EXPECT_EQ(quests.ReportCount(QuestsTypes::LevelUp), 2);
}

TEST_F(Levels, TheLevelStopsBelowTheLastIndexAndNeverFalls) {
    // In the second case 35 reaches level 1 with 25 left, and the loss of 40 gives -15 without
    // taking the level back. In the last case the gain is limited to 2147483647 before the 10 for
    // level 0 is paid.
    const struct {
        std::vector<int32_t> requirements;
        std::vector<int64_t> gains;
        int32_t level;
        int32_t xp;
    } cases[] = {
        {{10, 20}, {40}, 1, 30},
        {{10, 30, 60}, {35, -40}, 1, -15},
        {{10}, {500}, 0, 500},
        {{10, 20}, {int64_t{1} << 40}, 1, 2147483647 - 10},  // saturates at the key's limit
    };
    for (const auto& c : cases) {
        Start(Game(c.requirements));
        // The managers were built while the previous case's values were still stored, so the store
        // is emptied first and FetchData then reloads level 0 and no XP.
        Prefs().DeleteAll();
        m.levels->FetchData();
        for (int64_t gain : c.gains) m.levels->IncreaseXP(gain);
        EXPECT_EQ(m.levels->currentLevel, c.level);
        EXPECT_EQ(m.levels->currentXP, c.xp);
    }
}

class AreaUnlocks : public Levels {
protected:
    // A record holds the area, whether it starts locked and the level it needs: area3 opens at
    // level 1, and area4 is open although it asks for level 9.
    static std::vector<Areas> MapAreas() {
        return {{AreaType::areaFTUE, true, 0}, {AreaType::area1, true, 0}, {AreaType::area3, true, 1},
                {AreaType::area4, false, 9}};
    }
    void SetUp() override { Start(Game({10, 30, 60}, MapAreas()), {AreaType::area1, AreaType::area3}); }
};

TEST_F(AreaUnlocks, TheFirstAreaUnlocksAtOnceAboveFiveExperience) {
    m.levels->IncreaseXP(5);
    EXPECT_TRUE(m.areas->isAreaUnlockingSequence);
    EXPECT_TRUE(m.areas->IsAreaLocked(AreaType::area1));
    // The limit is strict: a total of 5 leaves area1 locked, and 6 opens it in the same call, with
    // no frame in between.
    m.levels->IncreaseXP(1);
    EXPECT_FALSE(m.areas->IsAreaLocked(AreaType::area1));
    EXPECT_EQ(Prefs().GetInt("area1isUnlocked"), 1);
    EXPECT_EQ(DesignEvents("Area Unlock:area1"), 1);
    Frames(3);  // without sequences to wait for, the gate sequence ends in a few frames
    EXPECT_FALSE(m.areas->isAreaUnlockingSequence);  // the area's unlock has ended
}

TEST_F(AreaUnlocks, OneUnlockIsPendingPerAreaAndItRunsOnce) {
    // With area1 already marked as unlocked, passing 5 XP starts no unlock for it, which leaves
    // area3 as the one under test.
    Prefs().SetInt("area1isUnlocked", 1);
    m.levels->IncreaseXP(10);  // level 1 reached: area3 is scheduled
    EXPECT_TRUE(m.areas->IsUnlockPending(AreaType::area3));
    Frames(20);
    const std::size_t routines = Eng().Routines().Count();
    m.levels->IncreaseXP(1);  // within the 0.7 s: nothing more is scheduled
    m.levels->IncreaseXP(1);
    EXPECT_EQ(Eng().Routines().Count(), routines);
    EXPECT_TRUE(m.areas->IsAreaLocked(AreaType::area3));
    EXPECT_EQ(Prefs().GetInt("area3isUnlocked"), 0);
    Frames(30);
    EXPECT_FALSE(m.areas->IsUnlockPending(AreaType::area3));
    EXPECT_EQ(Prefs().GetInt("area3isUnlocked"), 1);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());  // the flag write flushed the store
    // A second unlock, had one been scheduled, would get the time to run here and raise the event
    // count above 1.
    Frames(60);
    EXPECT_EQ(DesignEvents("Area Unlock:area3"), 1);
}

TEST_F(AreaUnlocks, FlagsAreSeededFromTheLockedFieldExceptTheFirstLaunchArea) {
    EXPECT_FALSE(m.areas->IsAreaLocked(AreaType::areaFTUE));
    EXPECT_FALSE(Prefs().HasKey("areaFTUEisUnlocked"));
    // The order matters: the flag of area4 is missing until IsAreaLocked is asked, and that query
    // writes it as 1.
    EXPECT_FALSE(Prefs().HasKey("area4isUnlocked"));
    EXPECT_FALSE(m.areas->IsAreaLocked(AreaType::area4));
    EXPECT_EQ(Prefs().GetInt("area4isUnlocked"), 1);
    EXPECT_EQ(m.areas->GetRequiredLEvelToUnlock(AreaType::area4), 9);
    EXPECT_EQ(m.areas->GetAreaByIndex(AreaType::area7), 0);  // no record: the first one
}

}  // namespace
