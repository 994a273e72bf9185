/*
 * Applies the engine's address rules to the kit's addresses and joins base and path.
 */
#include "kit/lm_endpoint_policy.h"

#include "engine/net/address_rule.h"

namespace kit {

bool LMEndpointPolicy::IsAllowed(std::string_view url) { return engine::IsSecureOrLoopback(url); }

std::string LMEndpointPolicy::Redacted(std::string_view url) { return engine::WithoutQuery(url); }

std::string LMEndpointPolicy::Join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    // No "/" is added: "base/" and "v1" give "basev1", so the path must bring its own.
    return std::string(base) + std::string(path);
}

}  // namespace kit
