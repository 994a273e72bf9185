#pragma once
// Static front of the kit's analytics: design events with a value, or with custom fields, sent to the running
// engine's analytics port.
#include <map>
#include <string>

namespace kit {

class LMAnalytics {
public:
    static void NewDesignEvent(const std::string& eventId, double eventValue);
    static void NewDesignEvent(const std::string& eventId, const std::map<std::string, double>& customFields,
                               double eventValue);
};

}  // namespace kit
