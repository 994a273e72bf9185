#pragma once
// The autopilot's hand on the buttons that move the game on when a player is asked to: a sequence's continue
// button, and the close button of the pack offer the game pushes after deaths (the autopilot buys nothing).
// Once such a button has been on screen (active, clickable and drawn) for `readSeconds`, as long as a player
// takes to read what it belongs to, it is pressed through the click dispatcher.
#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace game {

class AutopilotContinue {
public:
    static constexpr std::string_view kPackOfferClosePath = "PackCanvas/PopUpIAP_Pack/CloseButton";

    float readSeconds = 0.6f;
    float lookupSeconds = 1.0f;  // how often a missing button is looked for again

    AutopilotContinue();

    // One frame; whether a button was pressed in it.
    bool Step(float dt);

private:
    struct Slot {
        std::string_view path;
        engine::Ref<engine::Button> button;
        float shownFor = 0;
        float lookupIn = 0;
    };
    static bool Shown(const engine::Button* button);
    bool Step(Slot& slot, float dt);

    std::array<Slot, 2> slots_;
};

}  // namespace game
