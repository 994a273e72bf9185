/*
 * Steps a zone visit by hand against a small built scene and reads its effects from two places:
 * the joystick's raw axes and the button's click count. The zone, the panel and its button are
 * found by path and the spider by the player tag, while the stick comes in through the autopilot's
 * hands. The tests run no frames between steps, so the spider stays where it was put and each
 * result follows from the scene as set up just before the call.
 */
#include "game/zone_visit.h"

#include <gtest/gtest.h>

#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

// The spider at the origin, a zone ahead of it on +x, and the zone's panel (hidden) with its button.
class ZoneVisitTest : public testsupport::GameFixture {
protected:
    static constexpr std::string_view kZone = "Zone";
    static constexpr std::string_view kPanel = "Panel";
    static constexpr std::string_view kButton = "Panel/Button";

    ZoneVisitTest() {
        // The listener below needs button_, so the scene must be built by the time Build returns.
        Build([this] {
            stick_ = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
            spider_ = engine::SceneObject::Create("Spider");
            spider_->SetTag(std::string(gameplay::Tags::Player));
            zone_ = engine::SceneObject::Create(std::string(kZone));
            zone_->GetTransform().SetPosition({5, 0, 0});
            engine::SceneObject* panel = engine::SceneObject::Create(std::string(kPanel));
            group_ = panel->AddComponent<engine::CanvasGroup>();
            // Alpha 0 hides the panel while its object stays active, so the visit has to look at
            // the group and not just at whether the panel exists.
            group_->SetAlpha(0);
            button_ = engine::SceneObject::Create("Button", panel)->AddComponent<engine::Button>();
        });
        button_->OnClick().AddListener([this] { ++clicks_; });
    }

    ZoneVisit::Result Step() const { return ZoneVisit::Step(AutopilotGoal::Hands(*stick_), kZone, kPanel, kButton); }
    bool Steering() const { return stick_->RawAxes().x != 0 || stick_->RawAxes().y != 0; }

    engine::Joystick* stick_ = nullptr;
    engine::SceneObject* spider_ = nullptr;
    engine::SceneObject* zone_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ZoneVisitTest, SteersTowardTheZoneAndPressesThePanelsButtonOnceThePanelShows) {
    EXPECT_EQ(Step(), ZoneVisit::Result::Walking);
    EXPECT_TRUE(Steering());
    EXPECT_EQ(clicks_, 0);

    // The spider has not moved and is still 5 units from the zone: the panel showing is enough to
    // open it.
    group_->SetAlpha(1);
    EXPECT_EQ(Step(), ZoneVisit::Result::Opened);
    EXPECT_FALSE(Steering()) << "the stick is released at the panel";
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ZoneVisitTest, WaitsInTheZoneWhileThePanelsButtonCannotBeClicked) {
    group_->SetAlpha(1);
    button_->SetInteractable(false);
    EXPECT_EQ(Step(), ZoneVisit::Result::Walking);
    EXPECT_FALSE(Steering());
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ZoneVisitTest, StandsStillAtTheZonesCentreUntilThePanelShows) {
    // Half the reach short of the centre counts as arrived, whatever value the reach has.
    spider_->GetTransform().SetPosition({5 - ZoneVisit::kZoneReach / 2, 0, 0});
    EXPECT_EQ(Step(), ZoneVisit::Result::Walking);
    EXPECT_FALSE(Steering());
}

TEST_F(ZoneVisitTest, IsLostWithoutAZoneOrASpider) {
    zone_->SetActive(false);
    EXPECT_EQ(Step(), ZoneVisit::Result::Lost);
    // The zone is put back first, so the second loss can come from the missing player tag alone.
    zone_->SetActive(true);
    spider_->SetTag("Untagged");
    EXPECT_EQ(Step(), ZoneVisit::Result::Lost);
}

TEST_F(ZoneVisitTest, WalkToArrivesWithinReachAndWhenThereIsNothingToWalkTo) {
    const AutopilotGoal::Hands hands(*stick_);
    // The zone is 5 units away: a reach of 1 leaves a walk to do, a reach of 6 is already arrival
    // and releases the stick. A missing target also returns true, so true by itself does not prove
    // that the zone was reached.
    EXPECT_FALSE(ZoneVisit::WalkTo(hands, kZone, 1.0f));
    EXPECT_TRUE(Steering());
    EXPECT_TRUE(ZoneVisit::WalkTo(hands, kZone, 6.0f));
    EXPECT_FALSE(Steering());
    EXPECT_TRUE(ZoneVisit::WalkTo(hands, "Nowhere", 1.0f));
}

}  // namespace
}  // namespace game
