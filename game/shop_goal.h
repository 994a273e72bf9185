#pragma once
// The autopilot's visit of the shop and of the skin picker after a delivery: it opens the shop from the HUD,
// takes the starter pack once per run, collects the reward popups, buys one level of the first power-up card
// that still shows a next gain and whose price the Gems counter covers, trades Gems on the first exchange card
// whose price the Gems counter covers, closes the shop; then opens the skin picker and wears a skin it has not
// picked before among those whose buttons can be pressed, and closes the picker.
//
// It reads only what the screen shows (button states, the Gems counter and card prices) and acts only through
// clicks; what it took and picked is remembered across deliveries, as a player would.
#include <memory>
#include <set>
#include <string_view>

#include "game/autopilot_goal.h"

namespace game {

class ShopGoal final : public AutopilotGoal {
public:
    // Frames to wait after a click for menus to open, popups to show and fades to end.
    static constexpr int kSettleFrames = 30;

    struct Memory {
        bool tookPack = false;
        bool exchanged = false;
        bool boughtPowerUp = false;
        std::set<int> pickedSkins;
    };

    explicit ShopGoal(std::shared_ptr<Memory> memory) : memory_(std::move(memory)) {}

    std::string_view Name() const override { return "Shop"; }
    bool Step(const Hands& hands) override;

private:
    enum class Stage { OpenShop, Take, PowerUp, Exchange, CloseShop, OpenSkins, Pick, CloseSkins, Done };
    void Next(Stage stage) {
        stage_ = stage;
        settle_ = kSettleFrames;
    }
    bool TryPowerUp(const Hands& hands);
    bool TryExchange(const Hands& hands);
    bool TryPick(const Hands& hands);

    std::shared_ptr<Memory> memory_;
    Stage stage_ = Stage::OpenShop;
    int settle_ = 0;
};

}  // namespace game
