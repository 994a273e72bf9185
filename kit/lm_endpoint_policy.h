#pragma once
// Which addresses the kit sends to: https, or plain http only to the loopback interface (a test server or a
// local proxy), its first address and every redirect hop alike (engine::kSecureOrLoopback). And the address
// as it may be logged: without its query, which carries access keys.
#include <string>
#include <string_view>

namespace kit {

class LMEndpointPolicy {
public:
    static bool IsAllowed(std::string_view url);
    static std::string Redacted(std::string_view url);
    // `base` without its trailing "/" characters, followed by `path`.
    static std::string Join(std::string_view base, std::string_view path);
};

}  // namespace kit
