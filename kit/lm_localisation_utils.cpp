/*
 * Looks up the player's country over HTTP and answers whether privacy rules apply there.
 * GetLocalisationCode checks the settings, the address and the network in that order, sends the
 * request, and passes the body to ParseAnswer. Fail is the common exit for errors, so the callback
 * gets a location, possibly empty, on each path. The two rule checks work on a location alone and
 * need no lookup.
 */
#include "kit/lm_localisation_utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/text/escape.h"
#include "engine/storage/json.h"
#include "kit/lm_endpoint_policy.h"
#include "kit/lm_settings_store.h"

namespace kit {

namespace {
constexpr std::array<std::string_view, 28> kGdprCountries{
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR",
    "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
// Kept apart from the list above because isEEA counts these four and isGDPRApplied does not.
constexpr std::array<std::string_view, 4> kOtherEea{"IS", "LI", "NO", "CH"};

// The match is exact: "de" is not found, and neither is the empty code of an unknown location, so
// both rule checks answer false for it.
bool Listed(const auto& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Percent-encodes each byte outside the unreserved set, so that a key cannot break the query:
// "a&b" becomes "a%26b". The bytes are taken as unsigned because isalnum and the shift need values
// from 0 to 255.
std::string Encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void Fail(const std::function<void(const Location&)>& callback, const std::string& what) {
    engine::Log::Error("An error happened when trying to get country code : " + engine::EscapeControls(what));
    if (callback) callback(Location{});
}
}  // namespace

// The country is required and the region optional: {"countryCode":"DE"} gives DE with an empty
// region. On false, `out` is left as it was.
bool LocalisationUtils::ParseAnswer(const std::string& body, Location& out) {
    std::optional<engine::Json> json = engine::ParseJson(body);
    if (!json || !json->is_object()) return false;
    auto country = json->find("countryCode");
    if (country == json->end() || !country->is_string()) return false;
    out.countryCode = country->get<std::string>();
    auto region = json->find("region");
    out.regionCode = region != json->end() && region->is_string() ? region->get<std::string>() : std::string();
    return true;
}

void LocalisationUtils::GetLocalisationCode(std::function<void(const Location&)> callback) {
    auto settings = LMSettingsStore::Current().Settings(kSettingsClass);
    const std::string base = settings ? settings->Text("GeolocationUrl") : std::string();
    const std::string key = settings ? settings->Text("AccessKey") : std::string();
    if (base.empty() || key.empty()) {
        // A deployment without the service: the location is unknown, which is no fault of the lookup.
        engine::Log::Warning("The country lookup is not configured : the location is unknown");
        if (callback) callback(Location{});
        return;
    }
    // Tested before the key is joined to the address, so a refused address is never sent the key.
    if (!LMEndpointPolicy::IsAllowed(base))
        return Fail(callback, "the geolocation address must use https (" + LMEndpointPolicy::Redacted(base) + ")");
    engine::NetworkSystem* network = engine::NetworkSystem::Find();
    if (!network) return Fail(callback, "no network");
    std::string parameter = settings->Text("AccessKeyParameter");
    if (parameter.empty()) parameter = "key";
    engine::HttpRequest request;
    // A base that already has a query is continued with "&". With the default parameter and the
    // key "a+b", a plain base gets "?key=a%2Bb".
    request.url = base + (base.find('?') == std::string::npos ? "?" : "&") + Encoded(parameter) + "=" + Encoded(key);
    const double timeout = settings->Number("TimeoutSeconds", 5.0);
    // A setting of zero or below falls back to 5 seconds; the same limit covers the connection and
    // the whole request.
    request.timeoutSeconds = request.connectTimeoutSeconds = timeout > 0 ? timeout : 5.0;
    request.redirectRule = engine::kSecureOrLoopback;
    // Made before the request is moved away, and redacted because the full address now holds the
    // key.
    const std::string shown = LMEndpointPolicy::Redacted(request.url);
    network->Http().Send(std::move(request), [callback, shown](const engine::HttpResponse& response) {
        if (!response.Succeeded()) {
            // A code of 0 means there was no HTTP status, so only the error text is shown; 404
            // adds " (HTTP 404)".
            const std::string code = response.code ? " (HTTP " + std::to_string(response.code) + ")" : "";
            return Fail(callback, response.error + code + " from " + shown);
        }
        Location location;
        if (!ParseAnswer(response.body, location)) return Fail(callback, "the answer from " + shown + " is not the expected JSON");
        if (callback) callback(location);
    });
}

bool LocalisationUtils::isGDPRApplied(const Location& location) {
    // "CA" counts only as a region of "US"; as a country code it does not match.
    return Listed(kGdprCountries, location.countryCode) || (location.countryCode == "US" && location.regionCode == "CA");
}

bool LocalisationUtils::isEEA(const Location& location) {
    // California is left out here: US with region CA is true for isGDPRApplied and false for
    // isEEA.
    return Listed(kGdprCountries, location.countryCode) || Listed(kOtherEea, location.countryCode);
}

}  // namespace kit
