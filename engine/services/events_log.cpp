/*
 * Appends records as compact JSON lines, one per call.
 */
#include "engine/services/events_log.h"

#include "engine/log/log.h"
#include "engine/storage/files.h"

namespace engine {

bool EventsLog::Append(const Json& record) {
    // Having no folder is a normal setup, so no error is logged.
    if (folder_.Path().empty()) return false;
    if (FileStore(folder_).AppendLine(kFileName, DumpJsonCompact(record))) return true;
    if (!reported_) Log::Error("The events log could not be written in " + folder_.Path().string() + ".");
    // Never reset, so later failures only return false.
    reported_ = true;
    return false;
}

}  // namespace engine
