#pragma once
// Which addresses a request may go to. A request that carries a rule has every redirect hop held to it; the
// caller checks the first address itself, with its own words. The rule most services use: https, or plain
// http only to the loopback interface (a test server or a local proxy).
#include <string>
#include <string_view>

namespace engine {

struct AddressRule {
    bool (*allows)(std::string_view url) = nullptr;  // null: any http or https address
    std::string_view description;                    // what it allows, in words, for the log

    bool Allows(std::string_view url) const { return allows == nullptr || allows(url); }
};

// https with a host, or http to 127.0.0.1, localhost or [::1]; never with user information before the host.
bool IsSecureOrLoopback(std::string_view url);

inline constexpr AddressRule kSecureOrLoopback{&IsSecureOrLoopback, "https, or plain http to loopback"};

// The address as it may be logged: without its query, which may carry access keys.
std::string WithoutQuery(std::string_view url);

// "scheme://host:port" in lower case, or empty when the address has no host.
std::string OriginOf(std::string_view url);

}  // namespace engine
