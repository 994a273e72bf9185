/*
 * Turns the manager's design, progression and ad events into one common form (id, value, fields)
 * and passes each to Receive. Receive either sends the event or adds it to pool_, depending on how
 * far this module's initialization has come. When the module reports initialization, the pool is
 * emptied through Send in the order the events arrived.
 */
#include "kit/lm_analytics_sdk_module.h"

#include <sstream>

#include "kit/lm_analytics.h"
#include "kit/lm_analytics_manager.h"
#include "kit/lm_singleton.h"

namespace kit {

LMModule* LMAnalyticsSdkModule::Parent() const { return LMSingleton<LMAnalyticsManager>::Instance(); }

void LMAnalyticsSdkModule::InitializeCallbacks() {
    LMAnalyticsManager* manager = LMSingleton<LMAnalyticsManager>::Instance();
    StartOnInitializationOf(*manager);
    Keep(manager->Events().OnDesignEvent.Subscribe(
        [this](const std::string& id, double value, const engine::AnalyticsFields& fields) { Receive(id, value, fields); }));
    Keep(manager->Events().OnProgressionEvent.Subscribe(
        [this](LevelStatus status, const std::string& p1, const std::string& p2, const std::string& p3, std::int32_t score) {
            // Empty parts are left out so that the id has no blank segments: status Complete with
            // p1 "World1" and nothing else gives "Progression:Complete:World1".
            std::vector<std::string> parts{"Progression", std::string(LevelStatusName(status)), p1};
            if (!p2.empty()) parts.push_back(p2);
            if (!p3.empty()) parts.push_back(p3);
            engine::AnalyticsFields fields;
            if (score != LMAnalytics::NO_SCORE) fields["Score"] = static_cast<double>(score);
            Receive(LMAnalytics::CreateEventId(parts), 0, fields);
        }));
    Keep(manager->Events().OnAdEvent.Subscribe(
        [this](AdAction action, AdType type, const std::string& sdk, const std::string& placement) {
            Receive(LMAnalytics::CreateEventId({"Ad", std::string(AdActionName(action)), std::string(AnalyticsAdTypeName(type))}),
                    0, engine::AnalyticsFields{{"Placement", placement}, {"SdkName", sdk}});
        }));
    Keep(Callbacks().OnInitialized.Subscribe([this](bool) {
        if (pool_.empty()) return;
        Log({"Sending all pool events"});
        // The pool is moved out before sending, so an event that Send might cause to be pooled
        // cannot disturb the loop.
        std::vector<Pooled> pooled = std::move(pool_);
        pool_.clear();
        for (const Pooled& p : pooled) Send(p.id, p.value, p.fields);
    }));
}

void LMAnalyticsSdkModule::Receive(const std::string& id, double value, const engine::AnalyticsFields& fields) {
    // Both tests are needed: COMPLETED says that initialization has ended, IsInitialized that it
    // went well.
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
