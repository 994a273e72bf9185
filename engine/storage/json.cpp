#include "engine/storage/json.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text) {
    try {
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string DumpJsonPretty(const Json& json) { return json.dump(4, ' ', false, Json::error_handler_t::replace); }

std::string DumpJsonCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
