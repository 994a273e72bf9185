#pragma once
// The autopilot's chore after a delivery: walk into the base's upgrade zone, press its button, buy in the
// upgrade menu what can be paid, cheapest first (by the prices the rows show), close the menu. Rows that offer
// a rewarded video are left alone. A reward popup on screen is collected first.
//
// It reads only what the screen shows (labels, which buttons are there and enabled, whether the zone's panel
// is shown) and acts only through the joystick and clicks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/autopilot_goal.h"

namespace game {

class UpgradeShoppingGoal final : public AutopilotGoal {
public:
    // Frames to wait after a purchase click, for the button's bounce to end and the rows to refresh.
    static constexpr int kSettleFrames = 12;

    std::string_view Name() const override { return "UpgradeShopping"; }
    bool Step(const Hands& hands) override;

    // A shown price ("950", "1.50K", "2.00M" ...) as a number; none for "MAX" or anything else.
    static std::optional<double> ParsePrice(std::string_view text);
    // The button path of the cheapest row under `rowsPath` whose button can be clicked and offers no video,
    // by the price its Cost label shows; none when no row can be bought.
    static std::optional<std::string> CheapestPayableRow(std::string_view rowsPath,
                                                         const std::vector<std::string_view>& rows);

private:
    enum class Stage { Walking, Opening, Shopping, Done };
    bool Walk(const Hands& hands);
    bool Shop(const Hands& hands);

    Stage stage_ = Stage::Walking;
    int settle_ = 0;
    int openWait_ = 0;
};

}  // namespace game
