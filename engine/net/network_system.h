#pragma once
// The engine's network: one HttpClient whose completions are delivered in the frame's network phase, on the
// main thread; the reachability flag; and the base address of the web time service.
//
// The app adds it to the engine and sets it up before the first scene loads. Game code reaches it through
// NetworkSystem::Find() (or Engine::Current().GetSystem<NetworkSystem>()) and copes with its absence the way it
// copes with a missing network.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/net/http_client.h"
#include "engine/net/reachability.h"

namespace engine {

class NetworkSystem final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "NetworkSystem";

    explicit NetworkSystem(std::size_t maxBodyBytes = HttpClient::kDefaultMaxBodyBytes);

    // The current engine's network system; null without a current engine or without the system.
    static NetworkSystem* Find();

    HttpClient& Http() { return http_; }
    Reachability& GetReachability() { return reachability_; }
    bool IsReachable() const { return reachability_.IsReachable(); }

    // Base address of the web time service, such as "https://time.example.net", to which callers append their
    // path. Trailing "/" characters are dropped so that appending "/path" gives one slash. Empty (the default)
    // means there is no time service and the game runs offline.
    void SetTimeServiceUrl(std::string url);
    const std::string& TimeServiceUrl() const { return timeServiceUrl_; }

    void OnNetwork() override;

private:
    HttpClient http_;
    Reachability reachability_;
    std::string timeServiceUrl_;
};

}  // namespace engine
