#pragma once
// The autopilot's chores at the base's buildings, after a delivery: claim the store of each farm whose display
// shows it producing with something stored (and take its level-up when it can be paid), buy black-market upgrades and the market's level-up when they can be paid, and trade at the
// exchanger for a currency that a black-market purchase lacked (the icon of its price).
//
// Each walks into the building's zone, presses the zone's button, acts in the menu through clicks on buttons
// that can be clicked, reading only labels, icons and which buttons show, and closes the menu.
#include <memory>
#include <string>
#include <string_view>

#include "game/autopilot_goal.h"

namespace game {

class Autopilot;

// The currency (by its icon) that a purchase lacked, passed from the black-market visit to the exchanger's.
struct ExchangeWish {
    std::string icon;
};

class BuildingMenuGoal : public AutopilotGoal {
public:
    // Frames to wait after a click in the menu, for a press bounce to end and the menu to refresh.
    static constexpr int kSettleFrames = 12;
    static constexpr int kOpenFrames = 10;

    bool Step(const Hands& hands) final;

protected:
    // The building's object in the level; empty when there is none (the goal ends).
    virtual std::string Building() const = 0;
    virtual std::string_view MenuPath() const = 0;
    virtual std::string_view ClosePath() const = 0;
    // Whether the building is worth the walk now.
    virtual bool Wanted() const { return true; }
    // One action in the open menu; true when it clicked something, false once nothing is left to do.
    virtual bool Work(const Hands& hands) = 0;
    // After the menu was closed.
    virtual void Closed() {}

private:
    enum class Stage { Walking, Opening, Working, Done };
    Stage stage_ = Stage::Walking;
    std::string building_;
    int settle_ = 0;
    int openWait_ = 0;
};

class FarmGoal final : public BuildingMenuGoal {
public:
    // The `index`-th farm of the level, in the order of the level's buildings.
    explicit FarmGoal(int index) : index_(index) {}
    std::string_view Name() const override { return "Farm"; }

protected:
    std::string Building() const override;
    std::string_view MenuPath() const override;
    std::string_view ClosePath() const override;
    bool Wanted() const override;
    bool Work(const Hands& hands) override;

private:
    int index_;
    bool claimed_ = false;
};

class BlackMarketGoal final : public BuildingMenuGoal {
public:
    explicit BlackMarketGoal(std::shared_ptr<ExchangeWish> wish) : wish_(std::move(wish)) {}
    std::string_view Name() const override { return "BlackMarket"; }

protected:
    std::string Building() const override;
    std::string_view MenuPath() const override;
    std::string_view ClosePath() const override;
    bool Work(const Hands& hands) override;

private:
    std::shared_ptr<ExchangeWish> wish_;
};

class ExchangeGoal final : public BuildingMenuGoal {
public:
    // Trades per visit at most, so that the spider's own upgrades are still paid.
    static constexpr int kMaxTrades = 1;

    explicit ExchangeGoal(std::shared_ptr<ExchangeWish> wish) : wish_(std::move(wish)) {}
    std::string_view Name() const override { return "Exchange"; }

protected:
    std::string Building() const override;
    std::string_view MenuPath() const override;
    std::string_view ClosePath() const override;
    bool Wanted() const override { return wish_ && !wish_->icon.empty(); }
    bool Work(const Hands& hands) override;
    void Closed() override;

private:
    std::shared_ptr<ExchangeWish> wish_;
    int trades_ = 0;
};

// Queues the farm, black-market and exchanger chores after every delivery.
void AddBuildingGoals(Autopilot& pilot);

}  // namespace game
