#pragma once
// The kit's no-internet popup: while switched on (remote "LMNoInternetPopup"), it checks the connection once at
// wake and again whenever the fixed steps since the last check pass the delay of the current state (remote
// "CheckInternetDelayWhenConnected", 60 s, or "CheckInternetDelayWhenNotConnected", 30 s). A failed check shows
// the popup ("NoInternetPopupDisplayed"), a good one hides it ("NoInternetPopupDisabledManually: " + whether the
// retry button asked). The retry button checks at once. The check is the engine's reachability query; without
// a network system the connection counts as good.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class SceneObject;
}

namespace kit {

class LMNoInternetPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMNoInternetPopup";

    bool IsConnected() const { return connected_; }
    bool IsShown() const { return shown_; }
    bool IsSwitchedOn() const { return switchedOn_; }
    // Runs a connectivity check now; `retry` when the player asked for it.
    void CheckConnection(bool retry);

protected:
    void OnWake() override;
    void OnFixedStep() override;

private:
    void ReadRemoteValues();
    void Show();
    void Hide(bool manually);
    double CurrentDelay() const { return connected_ ? delayConnected_ : delayNotConnected_; }

    engine::SceneObject* panel_ = nullptr;
    engine::Subscription remoteDone_;
    bool switchedOn_ = false;
    bool connected_ = true;
    bool shown_ = false;
    double delayConnected_ = 60.0;
    double delayNotConnected_ = 30.0;
    double counter_ = 0;
};

}  // namespace kit
