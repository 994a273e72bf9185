#pragma once
// The attribution side's callbacks and its static front: the attribution received from the service and the
// deferred deep links.
#include <string>

#include "kit/lm_module_callbacks.h"

namespace kit {

struct LMAttributionInfo {
    std::string network, adgroup, campaign, creative, trackerName, trackerToken;

    class Builder;
};

// Made field by field; each setter returns the builder.
class LMAttributionInfo::Builder {
public:
    Builder& SetNetwork(std::string value) { return Set(info_.network, std::move(value)); }
    Builder& SetAdGroup(std::string value) { return Set(info_.adgroup, std::move(value)); }
    Builder& SetCampaign(std::string value) { return Set(info_.campaign, std::move(value)); }
    Builder& SetCreative(std::string value) { return Set(info_.creative, std::move(value)); }
    Builder& SetTrackerName(std::string value) { return Set(info_.trackerName, std::move(value)); }
    Builder& SetTrackerToken(std::string value) { return Set(info_.trackerToken, std::move(value)); }
    LMAttributionInfo Build() const { return info_; }

private:
    Builder& Set(std::string& field, std::string value) {
        field = std::move(value);
        return *this;
    }
    LMAttributionInfo info_;
};

class LMMMPCallbacks : public LMModuleCallbacks {
public:
    engine::Event<const std::string&> OnDeferredDeepLink;
    engine::Event<const LMAttributionInfo&> OnAttributionChanged;
    void Clear() override {
        LMModuleCallbacks::Clear();
        OnDeferredDeepLink.Clear();
        OnAttributionChanged.Clear();
    }
};

class LMMMP {
public:
    // The attribution manager's callbacks.
    static LMMMPCallbacks& Callbacks();
};

}  // namespace kit
