#pragma once
// One request on one curl easy handle: checks the request, sets the handle up with the client's safety
// rules, collects the answer within the body limit and turns curl's result into an HttpResponse, in this one
// place. Used by HttpClient only; game code never sees curl.
#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

class HttpTransfer {
public:
    // Null, with the reason in `error`, when the request cannot be sent as asked.
    static std::unique_ptr<HttpTransfer> Create(std::uint64_t id, HttpRequest request, std::size_t maxBodyBytes,
                                                std::string& error);
    static HttpTransfer* FromHandle(CURL* handle);

    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t Id() const { return id_; }
    CURL* Handle() const { return handle_; }

    // Call once, when curl reports the transfer done, with its result code.
    HttpResponse Finish(CURLcode result);

    // Set by Finish when the server answered with a redirect: the absolute address it sent to.
    const std::string& RedirectUrl() const { return redirectUrl_; }
    // The transfer of the next hop, held to the request's redirect rule, the protocols, the redirect limit
    // and what is left of the timeout; null when the hop may not be taken, with the reason in `error`
    // (logged as a warning).
    std::unique_ptr<HttpTransfer> FollowRedirect(std::string& error) const;

private:
    HttpTransfer(std::uint64_t id, HttpRequest request, std::size_t maxBodyBytes);
    std::string Configure();
    std::string BuildHeaderList();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    using Clock = std::chrono::steady_clock;

    std::uint64_t id_;
    HttpRequest request_;  // curl reads the URL and the body from here while the transfer runs
    std::size_t maxBodyBytes_;
    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string body_;
    bool bodyTooLarge_ = false;
    long code_ = 0;
    std::string redirectUrl_;
    long hops_ = 0;              // redirects taken before this transfer
    Clock::time_point deadline_;  // when the whole request, redirects included, has to be over
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
};

}  // namespace engine
