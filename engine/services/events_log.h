#pragma once
// The events log of the outside services' offline implementations: one JSON object per line in the data
// folder, so that a user can see what the game reported.
#include <string_view>

#include "engine/storage/json.h"

namespace engine {

class EventsLog {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    // Appends one record; logs an error (once) when the data folder is not set or cannot be written.
    static bool Append(const Json& record);
};

}  // namespace engine
