#pragma once
// The events log of the outside services' offline implementations: one JSON object per line in the data
// folder, so that a user can see what the game reported. The offline services of one engine share one log.
#include <string_view>

#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace engine {

class EventsLog {
public:
    static constexpr std::string_view kFileName = "events.jsonl";

    // Without a folder (tests, tools) nothing is recorded.
    explicit EventsLog(DataFolder folder) : folder_(std::move(folder)) {}

    // Appends one record; logs an error (once per log) when the folder cannot be written.
    bool Append(const Json& record);

private:
    DataFolder folder_;
    bool reported_ = false;
};

}  // namespace engine
