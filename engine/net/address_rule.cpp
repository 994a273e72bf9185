/*
 * Takes web addresses apart to judge them, shorten them for logs or reduce them to an origin. The
 * rule check and the origin both lower-case a copy, cut out the authority and then the host, and
 * treat an empty host as unusable. The views they pass along point into that local copy, so
 * results are returned by value.
 */
#include "engine/net/address_rule.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// What follows "scheme://" up to the path, the query or the fragment.
std::string_view AuthorityOf(std::string_view rest) { return rest.substr(0, rest.find_first_of("/?#")); }

// The host of an authority: up to the port. Empty when it carries user information, which is never accepted.
std::string_view HostOf(std::string_view authority) {
    // Tested before the port is cut off: "localhost:80@other" would otherwise yield "localhost"
    // although the host is "other".
    if (authority.find('@') != std::string_view::npos) return {};
    if (!authority.empty() && authority.front() == '[') {
        // An IPv6 host contains colons, so it ends at its bracket; "[::1]:80" gives "[::1]".
        const auto close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsSecureOrLoopback(std::string_view url) {
    const std::string lower = Lower(url);
    const std::string_view text(lower);
    if (text.starts_with("https://")) return !HostOf(AuthorityOf(text.substr(8))).empty();
    if (!text.starts_with("http://")) return false;
    const std::string_view host = HostOf(AuthorityOf(text.substr(7)));
    // The whole host is compared, so a longer name that merely begins with "localhost" does not
    // pass.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string WithoutQuery(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, query)) + "?<redacted>";
}

std::string OriginOf(std::string_view url) {
    const std::string lower = Lower(url);
    const auto scheme = lower.find("://");
    if (scheme == std::string::npos) return {};
    const std::string_view authority = AuthorityOf(std::string_view(lower).substr(scheme + 3));
    const std::string_view host = HostOf(authority);
    if (host.empty()) return {};
    const std::string_view scheme_name = std::string_view(lower).substr(0, scheme);
    std::string_view port = authority.substr(host.size());
    // The port keeps its colon, and a default is filled in so that "https" with and without ":443"
    // compare equal.
    if (port.empty()) port = scheme_name == "https" ? ":443" : ":80";
    return std::string(scheme_name) + "://" + std::string(host) + std::string(port);
}

}  // namespace engine
