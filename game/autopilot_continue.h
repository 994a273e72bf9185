#pragma once
// The autopilot's hand on the sequences' continue button: once the button has been on screen (active, clickable
// and drawn) for `readSeconds`, as long as a player takes to read the caption, it is pressed through the click
// dispatcher. Nothing else of the sequence is read.
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace game {

class AutopilotContinue {
public:
    float readSeconds = 0.6f;
    float lookupSeconds = 1.0f;  // how often a missing button is looked for again

    // One frame; whether the button was pressed in it.
    bool Step(float dt);
    // Whether the continue button is on screen.
    bool Shown();

private:
    engine::Ref<engine::Button> button_;
    float shownFor_ = 0;
    float lookupIn_ = 0;
};

}  // namespace game
