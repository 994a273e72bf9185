#pragma once
// The platform's tracking-authorisation prompt. The offline implementation answers at once that tracking is
// authorised, as platforms without the prompt do, and records the request ("service": "tracking_prompt").
#include <functional>
#include <memory>

#include "engine/services/events_log.h"

namespace engine {

class TrackingPromptService {
public:
    virtual ~TrackingPromptService() = default;
    virtual void RequestAuthorization(std::function<void(bool authorized)> done) = 0;
};

class OfflineTrackingPromptService final : public TrackingPromptService {
public:
    explicit OfflineTrackingPromptService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void RequestAuthorization(std::function<void(bool)> done) override {
        log_->Append({{"service", "tracking_prompt"}, {"call", "request"}, {"authorized", true}});
        if (done) done(true);
    }

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine
