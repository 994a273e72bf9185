#pragma once
// The system's browser: opens an address. There is none here: the offline implementation records the address
// asked for in the events log ("service": "browser").
#include <memory>
#include <string_view>

#include "engine/services/events_log.h"

namespace engine {

class BrowserService {
public:
    virtual ~BrowserService() = default;
    virtual void OpenUrl(std::string_view url) = 0;
};

class OfflineBrowserService final : public BrowserService {
public:
    explicit OfflineBrowserService(std::shared_ptr<EventsLog> log) : log_(std::move(log)) {}
    void OpenUrl(std::string_view url) override;

private:
    std::shared_ptr<EventsLog> log_;
};

}  // namespace engine
