#include "kit/lm_analytics_sdk_module.h"

#include <sstream>

#include "kit/lm_analytics_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAnalyticsSdkModule::Parent() const { return LMSingleton<LMAnalyticsManager>::Instance(); }

void LMAnalyticsSdkModule::InitializeCallbacks() {
    LMAnalyticsManager* manager = LMSingleton<LMAnalyticsManager>::Instance();
    StartOnInitializationOf(*manager);
    Keep(manager->Events().OnDesignEvent.Subscribe(
        [this](const std::string& id, double value, const engine::AnalyticsFields& fields) { Receive(id, value, fields); }));
    Keep(Callbacks().OnInitialized.Subscribe([this](bool) {
        if (pool_.empty()) return;
        Log({"Sending all pool events"});
        std::vector<Pooled> pooled = std::move(pool_);
        pool_.clear();
        for (const Pooled& p : pooled) Send(p.id, p.value, p.fields);
    }));
}

void LMAnalyticsSdkModule::Receive(const std::string& id, double value, const engine::AnalyticsFields& fields) {
    if (GetInitializationStatus() == InitializationStatus::COMPLETED && IsInitialized()) {
        std::ostringstream v;
        v << value;
        Log({"Design Event triggered : " + id + " " + v.str()});
        Send(id, value, fields);
    } else {
        pool_.push_back({id, value, fields});
    }
}

}  // namespace kit
