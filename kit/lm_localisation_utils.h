#pragma once
// The player's country: an HTTP GET of an IP-geolocation JSON service whose address and access key are
// deployment settings (settings class "LMLocalisationSettings": "GeolocationUrl", "AccessKey", the query
// parameter "AccessKeyParameter" that carries it, default "key", and "TimeoutSeconds", default 5). The
// answer's members "countryCode" and "region" make the location; any failure (no settings, an address that is
// neither https nor loopback http, no network, an HTTP or connection error, an answer that is not that JSON)
// logs "An error happened when trying to get country code : " + what and answers an empty location. The
// access key never reaches a log line.
//
// The callback runs on the main thread: when the answer arrives, or within the call when the lookup cannot be
// made.
#include <functional>

#include "kit/lm_location.h"

namespace kit {

class LocalisationUtils {
public:
    static constexpr const char* kSettingsClass = "LMLocalisationSettings";

    static void GetLocalisationCode(std::function<void(const Location&)> callback);
    // The answer's text as a location; none when it is not the expected JSON.
    static bool ParseAnswer(const std::string& body, Location& out);

    // One of the listed countries of the data-protection rule, or California.
    static bool isGDPRApplied(const Location& location);
    // The listed countries and the other members of the European Economic Area (with Switzerland).
    static bool isEEA(const Location& location);
};

}  // namespace kit
