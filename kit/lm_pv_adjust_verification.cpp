#include "kit/lm_pv_adjust_verification.h"

#include <exception>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/text/escape.h"
#include "engine/services/attribution_service.h"
#include "engine/storage/json.h"
#include "kit/lm_analytics.h"
#include "kit/lm_api_helpers.h"
#include "kit/lm_device_info.h"
#include "kit/lm_endpoint_policy.h"
#include "kit/lm_ltv_measurement.h"
#include "kit/lm_playtime_measurement.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
constexpr const char* kEvent = "cpe_post_request";

// Settings that cannot be loaded read as an empty text, which Endpoint treats like an address that
// was never set.
std::string Setting(const char* className, const char* key) {
    auto settings = LMSettingsStore::Current().Settings(className);
    return settings ? settings->Text(key) : std::string();
}

// The callback runs here, before Send returns, so a caller must be ready for an answer during its
// own call.
void Refuse(const std::function<void(bool)>& callback, const std::string& why) {
    engine::Log::Error("POST Request not sent : " + why);
    if (callback) callback(false);
}

// Both the sent and the logged form come from here, so they differ in the two device identifiers
// and in how bad text is handled, but not in the other fields.
engine::Json Body(const LMPVAdjustVerification::Post& p, bool withDeviceIds) {
    engine::Json j = engine::Json::object();
    j["playtime"] = p.playtime;
    j["ltv"] = p.ltv;
    j["appToken"] = p.appToken;
    j["eventToken"] = p.eventToken;
    if (withDeviceIds) j["adid"] = p.adid;
    if (withDeviceIds) j["idfa"] = p.idfa;
    j["eventTime"] = p.eventTime;
    return j;
}
}  // namespace

std::string LMPVAdjustVerification::Post::ToString() const {
    // The strict handler throws on bytes that are not UTF-8, which Send turns into a refusal
    // instead of signing altered text.
    return Body(*this, true).dump(-1, ' ', true, engine::Json::error_handler_t::strict);
}

std::string LMPVAdjustVerification::Post::ToLogString() const {
    // Bad bytes are replaced rather than thrown on, so writing the log line cannot fail for that
    // reason.
    return Body(*this, false).dump(-1, ' ', true, engine::Json::error_handler_t::replace);
}

LMPVAdjustVerification& LMPVAdjustVerification::Current() {
    return engine::Engine::Current().Services().Get<LMPVAdjustVerification>();
}

void LMPVAdjustVerification::SendEvent(const std::string& eventToken, std::function<void(bool)> requestCallback) {
    Current().Send(eventToken, std::move(requestCallback));
}

std::string LMPVAdjustVerification::Endpoint() {
    const std::string base = Setting(LMAPIHelpers::kSettingsClass, "ApiBaseUrl");
    return base.empty() ? std::string() : LMEndpointPolicy::Join(base, kPath);
}

// Not a pure read: asking for the play time also stores the total up to this moment. Without an
// attribution service adid stays empty and the report is still made. The event time is in whole
// seconds, so 1700000000123 ms is sent as "1700000000".
LMPVAdjustVerification::Post LMPVAdjustVerification::MakePost(const std::string& eventToken) {
    Post p;
    p.playtime = std::to_string(LMSingleton<LMPlaytimeMeasurement>::Instance()->StoreTime());
    p.ltv = LMLTVMeasurement::GetLtv();
    p.appToken = Setting("LMAdjustSettings", "AppToken");
    p.eventToken = eventToken;
    if (auto* port = engine::Engine::Current().Services().Find<engine::AttributionService>()) p.adid = port->Adid();
    p.idfa = DeviceInfo::UniqueIdentifier();
    p.eventTime = std::to_string(engine::Time::UnixMillis() / 1000);
    return p;
}

std::string LMPVAdjustVerification::CommandLine(const std::string& url, const std::string& body,
                                                const std::vector<engine::HttpHeader>& headers) {
    std::string line = "curl -v \"" + LMEndpointPolicy::Redacted(url) + "\" -d '" + body + "' ";
    // The comparison is case-sensitive, so the name must be spelled exactly as Send adds it for
    // the signature to stay out of the log.
    for (const engine::HttpHeader& h : headers)
        if (h.name != "Authorization") line += "-H \"" + h.name + ": " + h.value + "\" ";
    return line;
}

// The colon is dropped because it separates the parts of an event id. Dropped characters do not
// count towards the limit, which is measured in bytes kept: "a:b" gives "ab".
std::string LMPVAdjustVerification::EventIdPart(std::string_view text) {
    std::string out;
    // Read as unsigned, since bytes from 0x80 up could be negative as plain char and would then be
    // dropped as control characters.
    for (unsigned char c : text) {
        if (out.size() >= kMaxOutsideText) break;
        if (c == ':' || c < 0x20 || c == 0x7f) continue;
        out += static_cast<char>(c);
    }
    return out;
}

void LMPVAdjustVerification::Send(const std::string& eventToken, std::function<void(bool)> requestCallback) {
    ClearRequest();
    const std::string url = Endpoint();
    if (url.empty()) return Refuse(requestCallback, "the publisher endpoint is not set");
    if (!LMEndpointPolicy::IsAllowed(url)) return Refuse(requestCallback, "the publisher endpoint must use https");
    const std::optional<std::string> keyId = LMAPIHelpers::GetBitString();
    if (!keyId) return Refuse(requestCallback, "the key id (ApiKey) is not set");
    const Post post = MakePost(eventToken);
    std::string body;
    try {
        body = post.ToString();
    } catch (const std::exception&) {
        return Refuse(requestCallback, "the report holds text that is not UTF-8");
    }
    const std::optional<std::string> signature = LMAPIHelpers::CreateToken(body);
    if (!signature) return Refuse(requestCallback, "the signing key is not set");
    engine::NetworkSystem* network = engine::NetworkSystem::Find();
    if (!network) return Refuse(requestCallback, "no network");

    headers_.push_back({"Content-Type", "application/json"});
    headers_.push_back({"Authorization", "HMAC " + *keyId + " " + *signature});
    engine::Log::Info("POST Request sent : " + CommandLine(url, post.ToLogString(), headers_));
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.redirectRule = engine::kSecureOrLoopback;
    request.headers = headers_;
    request.body = std::move(body);
    network->Http().Send(std::move(request), [callback = std::move(requestCallback)](const engine::HttpResponse& r) {
        if (r.Succeeded()) {
            if (callback) callback(true);
            LMAnalytics::NewDesignEvent(LMAnalytics::CreateEventId({kEvent, "success"}), 0);
            engine::Log::Info("POST Request succeeded !");
            return;
        }
        if (callback) callback(false);
        const std::string message = EventIdPart(r.error);
        if (r.status == engine::HttpStatus::HttpError && !r.body.empty()) {
            const std::string answer = EventIdPart(r.body);
            LMAnalytics::NewDesignEvent(LMAnalytics::CreateEventId({kEvent, "failure", message, answer}), 0);
            engine::Log::Error("POST Request failed : " + engine::EscapeControls(r.error) + ":" + answer);
        } else {
            LMAnalytics::NewDesignEvent(LMAnalytics::CreateEventId({kEvent, "failure", message}), 0);
            engine::Log::Error("POST Request failed : " + engine::EscapeControls(r.error));
        }
    });
}

}  // namespace kit
