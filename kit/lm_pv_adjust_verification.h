#pragma once
// The signed report of a completed engagement event to the publisher's server: SendEvent posts the compact
// JSON record {playtime, ltv, appToken, eventToken, adid, idfa, eventTime} (all texts, in this order, written
// with escaping and only ASCII characters, so the bytes signed are the bytes sent) to the endpoint
// "ApiBaseUrl" + "/v1/adjust-events/cpe" (settings class "LMPVAdjustVerificationSettings"), with the header
// "Authorization": "HMAC " + key id + " " + signature of the body.
//
// Refused, with an error logged and the callback told false, when the signing key, the key id or the
// endpoint is not set, or the endpoint is neither https nor loopback http. The request's log line leaves out
// the "Authorization" header and the device identifiers. The outcome is the design event
// "cpe_post_request:success", or "cpe_post_request:failure:" + the error (+ ":" + the server's answer), the
// outside texts cut short and stripped of separators.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"

namespace kit {

class LMPVAdjustVerification {
public:
    static constexpr const char* kPath = "/v1/adjust-events/cpe";
    static constexpr size_t kMaxOutsideText = 48;

    struct Post {
        std::string playtime, ltv, appToken, eventToken, adid, idfa, eventTime;
        // The body; throws on text that is not UTF-8.
        std::string ToString() const;
        // The body as logged: without the device identifiers.
        std::string ToLogString() const;
    };

    // The run's reporter.
    static LMPVAdjustVerification& Current();
    static void SendEvent(const std::string& eventToken, std::function<void(bool)> requestCallback = {});

    void Send(const std::string& eventToken, std::function<void(bool)> requestCallback);
    // Drops the headers of the request being made.
    void ClearRequest() { headers_.clear(); }

    // The endpoint, empty when not set.
    static std::string Endpoint();
    static Post MakePost(const std::string& eventToken);
    static std::string CommandLine(const std::string& url, const std::string& body, const std::vector<engine::HttpHeader>& headers);
    // Outside text fit for an event id: at most kMaxOutsideText characters, without ':' or control characters.
    static std::string EventIdPart(std::string_view text);

private:
    std::vector<engine::HttpHeader> headers_;
};

}  // namespace kit
