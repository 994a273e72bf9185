#pragma once
// An analytics module under the analytics manager: takes the manager's design events, sends them to its
// service once it has completed with success, and keeps them until then (sent in arrival order when it
// completes). Starts on the manager's Initialization; completes at once.
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"
#include "kit/lm_module.h"

namespace kit {

class LMAnalyticsSdkModule : public LMModule {
public:
    LMModule* Parent() const override;
    size_t PooledEvents() const { return pool_.size(); }

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override { InitializationComplete(true); }
    // Sends one event to the module's service.
    virtual void Send(const std::string& id, double value, const engine::AnalyticsFields& fields) = 0;

private:
    struct Pooled {
        std::string id;
        double value;
        engine::AnalyticsFields fields;
    };
    void Receive(const std::string& id, double value, const engine::AnalyticsFields& fields);
    std::vector<Pooled> pool_;
};

}  // namespace kit
