#pragma once
// The autopilot's chore after a delivery: when the catcher block's Count row of the mini-bot menu can be paid,
// buy one more catcher bot. It walks into the mini-bot building's zone, presses its button, reads the row's
// price and button, clicks it when it is enabled and shows no video offer, and closes the menu if the purchase
// did not close it, then walks back to the middle of the base, where the hunt starts from. Between visits it only goes when the price shown last time is now covered by the Meat the
// HUD shows; the price is remembered from the last visit (a closed menu shows nothing), as a player would.
//
// Through the joystick and clicks only, reading only what the screen shows.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/autopilot_goal.h"

namespace game {

class MiniBotShoppingGoal final : public AutopilotGoal {
public:
    static constexpr int kSettleFrames = 12;
    static constexpr int kOpenFrames = 10;
    static constexpr float kBaseReach = 1.0f;
    // The Count row of the catcher block.
    static constexpr std::string_view kCountRowPath = "MiniBotCanvas/MiniBotMenu/Catcher/Count";

    // What the chores remember between visits: the price of the next bot, once seen, or that none is sold.
    struct Memory {
        std::optional<double> price;
        bool soldOut = false;
    };

    explicit MiniBotShoppingGoal(std::shared_ptr<Memory> memory = std::make_shared<Memory>())
        : memory_(std::move(memory)) {}

    std::string_view Name() const override { return "MiniBotShopping"; }
    bool Step(const Hands& hands) override;

private:
    enum class Stage { Deciding, Walking, Opening, Buying, Closing, Returning, Done };
    bool Decide() const;
    bool Buy(const Hands& hands);
    // Notes the Count row's price as the open menu shows it.
    void ReadPrice();

    std::shared_ptr<Memory> memory_;
    Stage stage_ = Stage::Deciding;
    int wait_ = 0;
};

}  // namespace game
