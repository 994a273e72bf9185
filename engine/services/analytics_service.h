#pragma once
// An analytics service as the game's kit sees it. The offline implementation records every event it is sent
// in the events log, tagged with the service's name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) = 0;
};

class OfflineAnalyticsService final : public AnalyticsService {
public:
    explicit OfflineAnalyticsService(std::string serviceName) : serviceName_(std::move(serviceName)) {}
    void DesignEvent(std::string_view id, double value, const std::map<std::string, double>& fields) override;

private:
    std::string serviceName_;
};

}  // namespace engine
