/*
 * Decides which URLs may be used and how they look in a log. IsAllowed lowercases the URL, accepts
 * https, and for plain http compares the host cut out by HostOf with three loopback names.
 */
#include "kit/lm_endpoint_policy.h"

#include <algorithm>
#include <cctype>

namespace kit {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The host of an http URL after its scheme: up to the port, the path, the query or the fragment.
std::string HostOf(std::string_view rest) {
    if (rest.find('@') < rest.find_first_of("/?#")) return {};  // user information is never accepted
    // An IPv6 host contains colons itself, so it is cut at its closing bracket, brackets included;
    // an unclosed one gives an empty host, which IsAllowed refuses.
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string() : std::string(rest.substr(0, close + 1));
    }
    return std::string(rest.substr(0, rest.find_first_of(":/?#")));
}
}  // namespace

bool LMEndpointPolicy::IsAllowed(std::string_view url) {
    const std::string lower = Lower(url);
    // More than 8 characters means that something follows the scheme.
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0) return false;
    const std::string host = HostOf(std::string_view(lower).substr(7));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string LMEndpointPolicy::Redacted(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, query)) + "?<redacted>";
}

std::string LMEndpointPolicy::Join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    // No slash is added, so path must bring its own: "a//" and "/b" give "a/b".
    return std::string(base) + std::string(path);
}

}  // namespace kit
