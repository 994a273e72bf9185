#pragma once
// Reports every ad load and load failure of the mediation module as design events: "MaxLoad" and
// "MaxLoadError", with the unit, its ad kind and the load's duration in game seconds (the failure adds the
// error). Sent only while the remote "SendMaxLoadingEvents" is exactly 1; with any other value once remote
// configuration has completed, the sender stops listening for the rest of the run.
#include <string>

#include "engine/core/event.h"
#include "kit/lm_ad_type.h"

namespace kit {

class LMMaxLoadEventSender {
public:
    static constexpr const char* RC_SEND_LOADING_EVENTS = "SendMaxLoadingEvents";

    // Registers the remote default and follows the remote-configuration module's completion.
    void Attach();
    bool IsListening() const { return listening_; }
    void OnLoaded(LMAdType kind, const std::string& unitId, double seconds);
    void OnLoadFailed(LMAdType kind, const std::string& unitId, double seconds, const std::string& error);

private:
    bool MustSend() const;

    bool listening_ = true;
    engine::Subscription remoteDone_;
};

}  // namespace kit
