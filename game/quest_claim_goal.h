#pragma once
// The autopilot's quest chore after a delivery. It reads the mini quest panel on the HUD: when it shows no
// objective (no quest running yet) or every objective with its completed mark, the spider walks into the
// quest zone and presses its button; in the quest window it presses the complete button, then collects each
// reward popup as it comes, then looks at the panel again. A running quest with an open objective is left
// alone.
//
// A press of the complete button that brings no reward popup means the chain is over: the memory shared by
// the goals of one run keeps that, and later goals do nothing.
#include <memory>
#include <string_view>

#include "game/autopilot_goal.h"

namespace game {

class QuestClaimGoal final : public AutopilotGoal {
public:
    struct Memory {
        bool chainOver = false;
    };
    // Frames to wait for the quest window after pressing the zone's button, and for the next reward popup.
    static constexpr int kOpenFrames = 10;
    static constexpr int kPopupFrames = 30;
    // Claims in one go at most, so that a chain that keeps completing cannot hold the spider at the base.
    static constexpr int kClaimsPerVisit = 4;

    explicit QuestClaimGoal(std::shared_ptr<Memory> memory) : memory_(std::move(memory)) {}

    std::string_view Name() const override { return "QuestClaim"; }
    bool Step(const Hands& hands) override;

    // Whether the mini panel calls for a visit of the quest zone; toggles the panel open first when it is
    // closed (then it answers on a later frame).
    enum class Verdict { Visit, LeaveAlone, Looking };
    static Verdict ReadMiniPanel(const Hands& hands);

private:
    enum class Stage { Deciding, Walking, Opening, Collecting, Done };
    bool Open(const Hands& hands);
    bool Collect(const Hands& hands);

    std::shared_ptr<Memory> memory_;
    Stage stage_ = Stage::Deciding;
    int wait_ = 0;
    int popups_ = 0;
    int lookTries_ = 0;
    int claims_ = 0;
};

}  // namespace game
