// The portal repair panel: steps done in order for one Gears each, their rewards, the final repair.
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "menus/buildings/control_panel_manager.h"
#include "tests/menus/buildings/building_scene.h"

using namespace gameplay;
using buildingtest::BuildingScene;

namespace {

const std::string kMenu(game::BuildingMenus::kPortalMenuPath);
const std::string kSteps = std::string(game::BuildingMenus::kPortalStepsPath) + "/";
const std::string kCollect(game::MenuInterface::kRewardCollectPath);

class PortalPanel : public BuildingScene {
protected:
    // Also the index into each step's reward list: with {10, 20} for the first step, site 1 pays
    // 20.
    static constexpr int32_t kSite = 1;

    // Rewards are checked as a rise over this amount, so the tests do not depend on what a new
    // wallet holds.
    double gems = 0;  // held at the start

    void SetUp() override {
        Launch();
        gems = Held(ResourceType::Gems);
    }
    void Open() {
        ui->ActivateControlPanelMenu(true, kSite);
        Frames(1);  // the rows' start attaches their buttons' actions
    }
    // Opened once already: the first opening only marks the site.
    void OpenKnownSite() {
        engine::Preferences::Current().SetInt("questPanelOpenned" + std::to_string(kSite), 1);
        Open();
    }
    std::string Step(int i) const { return kSteps + "Step" + std::to_string(i); }
    // The default of -1 tells a key that was never written from one stored as 0.
    static int Pref(const std::string& key) { return engine::Preferences::Current().GetInt(key, -1); }
};

// Two identical openings give different results because the first one writes the site's key, and
// the second finds it set.
TEST_F(PortalPanel, TheFirstOpeningOfASiteOnlyMarksItAndTheNextStaysOpen) {
    Open();
    EXPECT_EQ(Pref("questPanelOpenned1"), 1);
    EXPECT_FALSE(Shown(kMenu));
    Open();
    EXPECT_TRUE(Shown(kMenu));
}

TEST_F(PortalPanel, StepsAreDoneInOrderForOneGearsEachAndThenTheRepairOpens) {
    // Three Gears pay for exactly three steps, so the last step also proves that none took more
    // than one.
    Hold(ResourceType::Gears, 3);
    OpenKnownSite();
    EXPECT_EQ(Label(kMenu + "/Progress"), "0/3");
    EXPECT_TRUE(Enabled(Step(0) + "/ClaimButton"));
    EXPECT_TRUE(Shown(Step(1) + "/Lock"));
    EXPECT_FALSE(Shown(Step(1) + "/ClaimButton"));
    EXPECT_FALSE(Enabled(kMenu + "/RepairButton"));
    EXPECT_EQ(Label(Step(0) + "/Title"), "The Machine");
    EXPECT_EQ(Label(Step(1) + "/Title"), "Catch a satelite");
    // Held over needed: three Gears in the wallet, one asked for.
    EXPECT_EQ(Label(Step(0) + "/Desc"), "Gears 3/1");
    EXPECT_EQ(Label(Step(0) + "/RewardPanel/Reward"), "20");  // site 1

    ASSERT_TRUE(Click(Step(0) + "/ClaimButton"));
    // The step takes effect once the press bounce ends, so wallet and preferences are read only
    // after it.
    Settle();
    EXPECT_EQ(Held(ResourceType::Gears), 2.0);
    EXPECT_EQ(Pref("questPanelCompleted1"), 1);
    // The key joins the site and the step: site 1, step 0.
    EXPECT_EQ(Pref("questPanelCompleted10"), 1);
    EXPECT_FALSE(Shown(kMenu));  // closed after the step
    // The step's Gems are checked only after this click, since the reward waits in its own panel
    // to be collected.
    ASSERT_TRUE(Click(kCollect));
    EXPECT_EQ(Held(ResourceType::Gems), gems + 20);

    Open();
    EXPECT_TRUE(Shown(Step(0) + "/Check"));
    EXPECT_FALSE(Shown(Step(0) + "/ClaimButton"));
    EXPECT_TRUE(Enabled(Step(1) + "/ClaimButton"));
    // The panel closes after each step, so every pass ends by opening it again for the next one,
    // and the last opening serves the checks on the finished panel.
    for (int i = 1; i < 3; ++i) {
        ASSERT_TRUE(Click(Step(i) + "/ClaimButton"));
        Settle();
        ASSERT_TRUE(Click(kCollect));
        Open();
    }
    EXPECT_EQ(Label(kMenu + "/Progress"), "3/3");
    // The third step's reward for site 1 is the second entry of {50, 60}. The exact match also
    // relies on a wallet that starts without Meat.
    EXPECT_EQ(Held(ResourceType::Meat), 60.0);
    ASSERT_TRUE(Enabled(kMenu + "/RepairButton"));
    ASSERT_TRUE(Click(kMenu + "/RepairButton"));
    EXPECT_FALSE(Shown(kMenu));
    // The repair closes the panel but does not reset the steps, so the count still reads 3/3.
    Open();
    EXPECT_EQ(Label(kMenu + "/Progress"), "3/3");
}

TEST_F(PortalPanel, AStepIsNotDoneTwiceNorWithoutItsGears) {
    // Two Gears would pay for a second press, so only the bounce can be what refuses it.
    Hold(ResourceType::Gears, 2);
    OpenKnownSite();
    ASSERT_TRUE(Click(Step(0) + "/ClaimButton"));
    EXPECT_FALSE(Click(Step(0) + "/ClaimButton"));  // a second tap within the bounce
    Settle();
    EXPECT_EQ(Held(ResourceType::Gears), 1.0);
    EXPECT_EQ(Pref("questPanelCompleted1"), 1);

    // Step 1 is next in order by now, which leaves the missing Gear as the only reason for its
    // disabled button.
    Hold(ResourceType::Gears, 0);
    Open();
    EXPECT_FALSE(Enabled(Step(1) + "/ClaimButton"));
}

TEST_F(PortalPanel, ARewardNotYetCollectedWhenTheGameQuitsIsOfferedAgainAndPaidOnce) {
    Hold(ResourceType::Gears, 1);
    OpenKnownSite();
    ASSERT_TRUE(Click(Step(0) + "/ClaimButton"));
    Settle();
    ASSERT_TRUE(Shown(kCollect));
    engine::Preferences::Current().Save();  // what a quit leaves on disk
    Restart();

    Launch();
    EXPECT_EQ(Pref("questPanelCompleted1"), 1);  // the step stays done
    // Nobody opened the portal panel in this launch: the pending reward comes back by itself.
    ASSERT_TRUE(Shown(kCollect));
    ASSERT_TRUE(Click(kCollect));
    EXPECT_EQ(Held(ResourceType::Gems), gems + 20);
    // A further launch shows that collecting also cleared the pending reward; paid twice, the
    // wallet would hold 40 more instead of 20.
    Restart();
    Launch();
    EXPECT_FALSE(Shown(kCollect));
    EXPECT_EQ(Held(ResourceType::Gems), gems + 20);
}

}  // namespace
