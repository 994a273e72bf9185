#pragma once
// Asynchronous HTTP over libcurl, driven from the main thread.
//
// Send starts a request at once, without blocking, and returns its id. Poll (the engine calls it once per
// frame, in the network phase) advances every transfer without blocking, then calls the callbacks of the
// requests that finished, in the order they finished, on the calling thread. Callbacks run nowhere else, not
// even for a request refused before it left: that one fails on the next Poll.
//
// Callbacks may send, cancel, and even destroy the client. Finished requests are collected first and then
// delivered one by one: a request sent from a callback is delivered by a later Poll, a finished request
// cancelled before its turn is not delivered, and an exception from a callback is logged without stopping
// the others.
//
// Every request gets the same safety rules: TLS peer and host verification always on; http and https only,
// redirects included (at most kMaxRedirects of them); a response body limit; a total and a connect timeout
// that cannot be switched off.
//
// Main thread only. Destroying the client drops everything in flight without calling callbacks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

class HttpClient {
public:
    static constexpr std::string_view kTypeName = "HttpClient";
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{1} << 20;
    static constexpr long kMaxRedirects = 5;

    using RequestId = std::uint64_t;  // never 0, never reused by one client
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // onDone may be empty (fire and forget).
    RequestId Send(HttpRequest request, Callback onDone);

    void Poll();

    // The callback will not be called. False when the id is not pending (unknown, delivered or cancelled).
    bool Cancel(RequestId id);

    // Requests sent whose callback has not started yet.
    std::size_t InFlight() const;
    bool IsPending(RequestId id) const;

    // Polls, sleeping on the sockets in between, until nothing is in flight or maxSeconds have passed.
    // True when nothing is left in flight. For tests and the quit path; never inside a frame.
    bool Drain(double maxSeconds);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
