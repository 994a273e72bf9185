#pragma once
// The autopilot's answer to the data-protection popup: whenever the popup's accept button is on screen and can
// be clicked, it is clicked, as a player who accepts would. It reads only what the screen shows, and runs
// before anything else the autopilot does in a frame (the popup may show before there is a spider).
#include <string_view>

namespace game {

class AutopilotConsent {
public:
    static constexpr std::string_view kAcceptButton = "LumoraSDK/LMCustomGDPR/GdprPopup/AcceptButton";

    // One frame: whether the popup was answered.
    static bool Step();
};

}  // namespace game
