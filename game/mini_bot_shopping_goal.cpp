/*
 * Runs one trip to the mini-bot menu as a state machine that each call of Step moves along. The
 * stages lead from the decision through walking, opening, buying and closing to the walk back, and
 * Step returns true once the goal is done. A lost zone or a menu that does not appear ends the
 * trip early. What a visit learns goes into the shared memory, which the next decision reads.
 */
#include "game/mini_bot_shopping_goal.h"

#include "core/economy/resource_type.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/ui/text.h"
#include "game/level_builder.h"
#include "game/mini_bots.h"
#include "game/upgrade_shopping_goal.h"
#include "game/screen_reading.h"
#include "game/zone_visit.h"

namespace game {
namespace {

std::optional<double> ShownNumber(std::string_view path) { return UpgradeShoppingGoal::ParsePrice(LabelText(path)); }

}  // namespace

// An unknown price or an unreadable Meat counter still sends the spider; only two known numbers
// can call the trip off. With a price of 50, a counter of 40 stays home and one of 50 goes.
bool MiniBotShoppingGoal::Decide() const {
    if (memory_->soldOut) return false;
    const std::optional<double> meat =
        ShownNumber("HUD/Currencies/Counter_" + std::string(gameplay::EnumName(gameplay::ResourceType::Meat)) + "/Amount");
    return !(memory_->price && meat && *meat < *memory_->price);
}

void MiniBotShoppingGoal::ReadPrice() {
    const engine::SceneObject* cost = engine::FindObject(JoinPath(kCountRowPath, "Cost"));
    const auto* text = cost ? cost->GetComponent<engine::Text>() : nullptr;
    // Without the label the memory keeps what the last reading left there.
    if (!text) return;
    memory_->soldOut = text->GetText() == "MAX";
    memory_->price = UpgradeShoppingGoal::ParsePrice(text->GetText());
}

bool MiniBotShoppingGoal::Step(const Hands& hands) {
    switch (stage_) {
        case Stage::Deciding:
            stage_ = Decide() ? Stage::Walking : Stage::Done;
            return stage_ == Stage::Done;
        case Stage::Walking: {
            std::string zone = JoinPath(level::LevelBuilder::kRootName, "Buildings");
            zone = JoinPath(zone, MiniBots::kBuildingName);
            switch (ZoneVisit::Step(hands, zone, MiniBots::kZonePanelPath, MiniBots::kZoneButtonPath)) {
                case ZoneVisit::Result::Opened: stage_ = Stage::Opening; break;
                case ZoneVisit::Result::Lost: stage_ = Stage::Done; break;
                case ZoneVisit::Result::Walking: break;
            }
            return stage_ == Stage::Done;
        }
        case Stage::Opening:
            hands.Stick().SetAxes(0, 0);
            if (engine::FindObject(MiniBots::kMenuPath)) {
                stage_ = Stage::Buying;
                wait_ = kSettleFrames;  // the rows refresh as the menu opens
            } else if (++wait_ > kOpenFrames) {
                // wait_ counts up from 0 in this stage, so the 11th step without the menu gives
                // up.
                stage_ = Stage::Done;
            }
            return stage_ == Stage::Done;
        case Stage::Buying: return Buy(hands);
        case Stage::Closing:
            // Counting down from 12 leaves 11 idle steps; the 12th looks at the menu.
            if (--wait_ > 0) return false;
            // If the menu is still open, the label now shows the price after the click, which
            // fills the gap Buy left when it cleared the old one.
            if (engine::FindObject(MiniBots::kMenuPath)) ReadPrice();
            // A Count purchase closes the menu itself.
            if (engine::FindObject(MiniBots::kMenuPath)) hands.Click(MiniBots::kMenuClosePath);
            stage_ = Stage::Returning;
            return false;
        case Stage::Returning:
            if (ZoneVisit::WalkTo(hands, JoinPath(JoinPath(level::LevelBuilder::kRootName, "MainBase"), "Zone"),
                                  kBaseReach))
                stage_ = Stage::Done;
            return stage_ == Stage::Done;
        case Stage::Done: return true;
    }
    return true;
}

bool MiniBotShoppingGoal::Buy(const Hands& hands) {
    hands.Stick().SetAxes(0, 0);
    // The row is left untouched until the count set on opening runs out, so that the button and
    // price are not read before the refresh.
    if (wait_ > 0) {
        --wait_;
        return false;
    }
    const std::string button = JoinPath(kCountRowPath, "Button");
    // A video offer is left alone; the Count row never makes one.
    const bool bought = CanClick(button) && !Shown(JoinPath(button, "Video")) && hands.Click(button);
    // Without a purchase the price stands; after one, the next price shows at the next visit.
    if (bought) {
        memory_->price.reset();
    } else {
        ReadPrice();
    }
    stage_ = Stage::Closing;
    wait_ = kSettleFrames;
    return false;
}

}  // namespace game
