/*
 * Passes an address to the registered browser service; with none registered it logs an error and
 * returns, so the caller gets no sign of the failure.
 */
#include "core/props/open_link.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/services/browser_service.h"

namespace gameplay {

void OpenLink::OpenExternalLink(std::string_view url) {
    if (engine::BrowserService* browser = engine::Engine::Current().Services().Find<engine::BrowserService>()) {
        browser->OpenUrl(url);
        return;
    }
    engine::Log::Error("OpenLink: no browser service is installed; " + std::string(url) + " is not opened.");
}

}  // namespace gameplay
