/*
 * Checks how the game's data record answers lookups by tint and by experience level, also for
 * indices outside its lists, and how experience and level move from the record's fields into the
 * stored preferences.
 */
#include "core/design/game_data.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace {

using GameDataTest = testsupport::GameFixture;

TEST_F(GameDataTest, TintsOutsideTheListGiveNeutralAnswers) {
    GameData data;
    auto red = std::make_shared<SpiderTint>();
    red->color = engine::Color::Red();
    red->price = 500;
    data.colors = {red};
    EXPECT_EQ(data.GetColorPrice(0), 500);
    EXPECT_EQ(data.GetColor(0), engine::Color::Red());
    EXPECT_FALSE(data.IsColorUnlocked(0));
    // Unlocking reports whether it changed something, so the second call for the same tint returns
    // false.
    EXPECT_TRUE(data.UnlockColor(0));
    EXPECT_FALSE(data.UnlockColor(0));
    EXPECT_TRUE(data.IsColorUnlocked(0));
    // With one tint in the list, -1 and 1 are the nearest indices on either side of the valid
    // range.
    for (int32_t index : {-1, 1}) {
        EXPECT_EQ(data.GetColorPrice(index), 0);
        EXPECT_EQ(data.GetColor(index), engine::Color::White());
        EXPECT_FALSE(data.IsColorUnlocked(index));
        EXPECT_FALSE(data.UnlockColor(index));
    }
}

TEST_F(GameDataTest, ExperienceTableLookupsStayInsideTheTable) {
    GameData data;
    data.levels = {{10}, {0}, {60}};
    EXPECT_EQ(data.XpRequiredAt(0), 10);
    EXPECT_FLOAT_EQ(data.LevelProgress(5, 0), 0.5f);
    EXPECT_FLOAT_EQ(data.LevelProgress(0, 1), 1.0f);  // a level that needs nothing is full, not a division by 0

    engine::LogCapture capture;
    EXPECT_EQ(data.XpRequiredAt(3), 60);
    data.levels.clear();
    EXPECT_EQ(data.XpRequiredAt(0), 0);
    // An empty table requires 0, which counts as full; this call logs the error a second time.
    EXPECT_FLOAT_EQ(data.LevelProgress(7, 0), 1.0f);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"GameData has no experience level 3; using the nearest one.",
                                        "GameData has no experience levels.", "GameData has no experience levels."}));
}

TEST_F(GameDataTest, ExperienceAndLevelKeysAreSeededFromTheAsset) {
    GameData data;
    data.currentXPAmount = 12;
    data.currentLevel = 2;
    // The first read stores the field under its key. From then on the key decides, so clearing the
    // field below changes nothing.
    EXPECT_EQ(data.CurrentXPAmount(), 12);
    EXPECT_EQ(data.CurrentLevel(), 2);
    data.SetCurrentXPAmount(40);
    data.currentXPAmount = 0;
    EXPECT_EQ(Prefs().GetInt("CurrentXPAmount"), 40);
    EXPECT_EQ(data.CurrentXPAmount(), 40);
    EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 2);
}

}  // namespace
