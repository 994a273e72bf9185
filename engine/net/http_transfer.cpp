/*
 * Runs one HTTP request over a curl easy handle. Create validates and configures, the caller runs
 * the handle, OnBody gathers the answer meanwhile, and Finish turns curl's result into a response.
 * A redirect ends the transfer: Finish records its target, and FollowRedirect, which needs that
 * target and the stored status code, builds a separate transfer for the next hop. That hop gets
 * the same id and deadline and a hop count one higher, so a chain counts as one request. curl
 * holds pointers into the object, which therefore has to outlive its handle.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/log/log.h"
#include "engine/net/address_rule.h"
#include "engine/net/http_client.h"
#include "engine/text/escape.h"

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
// In milliseconds this is 86,400,000, which still fits a 32-bit `long`, the type curl takes.
constexpr double kLongestTimeoutSeconds = 24.0 * 60.0 * 60.0;

std::string Prefix(std::uint64_t id) {
    return std::string(HttpClient::kTypeName) + ": request " + std::to_string(id);
}

// curl reads a timeout of 0 as "no timeout", so a bad or tiny value must never reach it as 0.
long TimeoutMilliseconds(double seconds, std::uint64_t id, std::string_view what) {
    // NaN and infinity land here too, so an infinite timeout gives the default, not the 24-hour
    // cap.
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        std::ostringstream text;
        text << Prefix(id) << " has a " << what << " of " << seconds << " s, which is not valid; using "
             << HttpRequest::kDefaultTimeoutSeconds << " s";
        Log::Warning(text.str());
        seconds = HttpRequest::kDefaultTimeoutSeconds;
    }
    seconds = std::min(seconds, kLongestTimeoutSeconds);
    // Rounding up keeps tiny values alive: 0.0004 s is 0.4 ms and becomes 1 ms.
    return std::max(1L, static_cast<long>(std::ceil(seconds * 1000.0)));
}

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes above 127
// are refused.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

// A line break would end the header early and start another one, and a NUL would cut the line
// where it is passed as a C string. The explicit length 3 is needed because the set itself
// contains a NUL.
bool IsValidHeaderValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The size check comes first because this form of std::equal reads as many characters from `b` as
// `a` has. The casts matter as well: std::tolower is undefined for negative `char` values.
bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Other 3xx codes, such as 304, are not followed and end as plain HTTP errors.
bool IsRedirectCode(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

bool IsHttpAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        return url.size() >= scheme.size() && SameHeaderName(url.substr(0, scheme.size()), scheme);
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

std::unique_ptr<HttpTransfer> HttpTransfer::Create(std::uint64_t id, HttpRequest request, std::size_t maxBodyBytes,
                                                   std::string& error) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(id, std::move(request), maxBodyBytes));
    // Overwrites whatever `error` held, so it is empty after success. On failure the destructor
    // releases what Configure had already set up.
    error = transfer->Configure();
    if (!error.empty()) return nullptr;
    return transfer;
}

// Works only for handles set up by Configure, which stores `this` as the private pointer.
HttpTransfer* HttpTransfer::FromHandle(CURL* handle) {
    char* self = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self) != CURLE_OK) return nullptr;
    return reinterpret_cast<HttpTransfer*>(self);
}

HttpTransfer::HttpTransfer(std::uint64_t id, HttpRequest request, std::size_t maxBodyBytes)
    : id_(id), request_(std::move(request)), maxBodyBytes_(maxBodyBytes) {}

HttpTransfer::~HttpTransfer() {
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
    // Freed after the handle that refers to it; curl accepts a null list here.
    curl_slist_free_all(headerList_);
}

std::string HttpTransfer::Configure() {
    // curl takes the URL as a C string and would silently request only the part before the NUL.
    if (request_.url.find('\0') != std::string::npos) return "the URL contains a NUL character";
    if (std::string error = BuildHeaderList(); !error.empty()) return error;

    handle_ = curl_easy_init();
    if (handle_ == nullptr) return "curl could not create a transfer";

    const long timeoutMs = TimeoutMilliseconds(request_.timeoutSeconds, id_, "timeout");
    // Connecting is part of the total time, so with 10 s in total and 30 s to connect, both limits
    // are 10 s.
    const long connectMs =
        std::min(timeoutMs, TimeoutMilliseconds(request_.connectTimeoutSeconds, id_, "connect timeout"));

    // Every option is checked: a safety option that did not take must stop the request, not be skipped.
    CURLcode result = CURLE_OK;
    // The first failure sticks and later options are skipped. curl_easy_setopt is variadic and
    // converts nothing, so each value must already have the exact type the option expects: `1L`
    // rather than `1`, `curl_off_t` for the sizes.
    auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(handle_, option, value);
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed hop by hop, each one checked (FollowRedirect)
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HTTPHEADER, headerList_);
    // The size is given explicitly so that a body containing NUL bytes is sent whole.
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (result != CURLE_OK) return std::string("curl refused an option: ") + curl_easy_strerror(result);
    // The clock starts at setup, not when the handle is first run. FollowRedirect replaces this
    // value for later hops.
    deadline_ = Clock::now() + std::chrono::milliseconds(timeoutMs);
    return {};
}

std::string HttpTransfer::BuildHeaderList() {
    bool hasExpect = false;
    for (std::size_t i = 0; i < request_.headers.size(); ++i) {
        const HttpHeader& header = request_.headers[i];
        // Reported by position, counted from 1, because the name itself is unusable.
        if (!IsValidHeaderName(header.name)) return "header " + std::to_string(i + 1) + " has an invalid name";
        if (!IsValidHeaderValue(header.value)) {
            return "header " + header.name + " has an invalid value (line breaks and NUL are not allowed)";
        }
        hasExpect = hasExpect || SameHeaderName(header.name, "Expect");
        // curl drops "Name:" but sends "Name;" as the header with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        // A failed append returns null and leaves the old list intact, so headerList_ changes only
        // after the check and the destructor can still free it.
        curl_slist* extended = curl_slist_append(headerList_, line.c_str());
        if (extended == nullptr) return "curl could not store the headers";
        headerList_ = extended;
    }
    // Without this curl asks for "100-continue" before larger bodies and may wait a second for it.
    if (!hasExpect) {
        // A name with a colon and no value tells curl to leave out its own header.
        curl_slist* extended = curl_slist_append(headerList_, "Expect:");
        if (extended == nullptr) return "curl could not store the headers";
        headerList_ = extended;
    }
    return {};
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;  // curl always passes size 1
    // body_ never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 100 and 90 bytes held, 10 more are taken and 11 abort the transfer.
    if (bytes > transfer->maxBodyBytes_ - transfer->body_.size()) {
        transfer->bodyTooLarge_ = true;
        return 0;  // makes curl abort the transfer
    }
    // An exception must not travel through curl's C code. Running out of memory becomes an
    // ordinary write error instead, with bodyTooLarge_ left false.
    try {
        transfer->body_.append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response;
    long code = 0;
    // Read before the failure checks, so a transfer that broke off mid-body still reports its
    // status code; it stays 0 if no answer came.
    if (curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK) response.code = code;
    code_ = code;

    // Must precede the general check: an abort by OnBody reaches here as a mere write error, and
    // only the flag tells why. The curl code covers a size announced in advance.
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        response.status = HttpStatus::ConnectionError;
        response.error = "Response body is larger than " + std::to_string(maxBodyBytes_) + " bytes";
        Log::Warning(Prefix(id_) + " dropped: " + response.error);
        return response;
    }
    if (result != CURLE_OK) {
        response.status = HttpStatus::ConnectionError;
        // The buffer holds the more detailed text but may be empty, in which case curl's general
        // text for the code is used.
        response.error = errorBuffer_[0] != '\0' ? std::string(errorBuffer_.data()) : curl_easy_strerror(result);
        return response;
    }
    char* location = nullptr;
    // curl owns the string and has already resolved a relative address, so it is copied before the
    // handle goes away.
    if (IsRedirectCode(code) && curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
        location != nullptr) {
        redirectUrl_ = location;
    }
    response.body = std::move(body_);
    // A redirect also counts as HttpError here; what sets it apart for the caller is a non-empty
    // RedirectUrl().
    if (code >= 200 && code < 300) {
        response.status = HttpStatus::Success;
    } else {
        response.status = HttpStatus::HttpError;
        response.error = "HTTP error " + std::to_string(code);
    }
    return response;
}

// Call after Finish and with `error` empty, since text already in it counts as a refusal. The
// first check that fails supplies the reason.
std::unique_ptr<HttpTransfer> HttpTransfer::FollowRedirect(std::string& error) const {
    const std::string shown = QuoteOutside(WithoutQuery(redirectUrl_));
    const auto remaining = std::chrono::duration<double>(deadline_ - Clock::now()).count();
    // hops_ is 0 for the original request, so a limit of 5 would allow hops 1 to 5 and refuse the
    // sixth.
    if (hops_ >= HttpClient::kMaxRedirects) {
        error = "more than " + std::to_string(HttpClient::kMaxRedirects) + " redirects; the one to " + shown +
                " was not followed";
    } else if (!IsHttpAddress(redirectUrl_)) {
        error = "the redirect to " + shown + " was refused: only http and https are followed";
    } else if (!request_.redirectRule.Allows(redirectUrl_)) {
        error = "the redirect to " + shown + " was refused: the address must be " +
                std::string(request_.redirectRule.description);
    } else if (remaining <= 0.0) {
        error = "the time ran out before the redirect to " + shown;
    }
    if (!error.empty()) {
        Log::Warning(Prefix(id_) + ": " + error);
        return nullptr;
    }

    HttpRequest next = request_;
    next.url = redirectUrl_;
    // As browsers do: 303 always, and 301 or 302 after a POST, go on as a GET without the body.
    if (code_ == 303 || (request_.method == HttpMethod::Post && (code_ == 301 || code_ == 302))) {
        next.method = HttpMethod::Get;
        next.body.clear();
    }
    // Credentials stay with the origin they were meant for.
    if (OriginOf(next.url) != OriginOf(request_.url)) {
        std::erase_if(next.headers, [](const HttpHeader& header) {
            return SameHeaderName(header.name, "Authorization") || SameHeaderName(header.name, "Cookie");
        });
    }
    // With a 30 s timeout and 12 s used, the next hop gets 18 s.
    next.timeoutSeconds = remaining;
    next.connectTimeoutSeconds = std::min(next.connectTimeoutSeconds, remaining);
    std::unique_ptr<HttpTransfer> transfer = Create(id_, std::move(next), maxBodyBytes_, error);
    if (!transfer) {
        Log::Warning(Prefix(id_) + ": the redirect to " + shown + " could not be followed: " + error);
        return nullptr;
    }
    transfer->hops_ = hops_ + 1;
    // Create worked out a new deadline from the rounded-up remainder; restoring the original keeps
    // the chain from gaining time at each hop.
    transfer->deadline_ = deadline_;
    return transfer;
}

}  // namespace engine
