#pragma once
// What the game asks of an HTTP server. Plain data; HttpClient checks and converts it when it is sent.
#include <string>
#include <vector>

#include "engine/net/address_rule.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;  // may be empty: the header is then sent with an empty value
    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    HttpMethod method = HttpMethod::Get;
    std::string url;                   // http:// or https:// only
    std::vector<HttpHeader> headers;   // sent in this order
    std::string body;                  // sent with Post; ignored by Get
    double timeoutSeconds = kDefaultTimeoutSeconds;         // the whole transfer, redirects included
    double connectTimeoutSeconds = kDefaultTimeoutSeconds;  // reaching the server; never beyond timeoutSeconds
    AddressRule redirectRule;  // every redirect hop must pass it (logged when one does not); by default any http(s)
};

}  // namespace engine
