/*
 * Logs the address asked for and opens nothing.
 */
#include "engine/services/browser_service.h"

#include <string>

namespace engine {

void OfflineBrowserService::OpenUrl(std::string_view url) {
    log_->Append({{"service", "browser"}, {"call", "open_url"}, {"url", std::string(url)}});
}

}  // namespace engine
