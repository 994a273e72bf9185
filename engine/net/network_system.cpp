/*
 * Passes the engine's network phase on to the HTTP client's Poll, which is where completion
 * callbacks run, and looks the system up through the current engine, if any.
 */
#include "engine/net/network_system.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {

NetworkSystem::NetworkSystem(std::size_t maxBodyBytes) : http_(maxBodyBytes) {}

NetworkSystem* NetworkSystem::Find() {
    Engine* current = Engine::CurrentOrNull();
    return current ? current->GetSystem<NetworkSystem>() : nullptr;
}

void NetworkSystem::SetTimeServiceUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    timeServiceUrl_ = std::move(url);
}

void NetworkSystem::OnNetwork() { http_.Poll(); }

}  // namespace engine
