#include "engine/services/events_log.h"

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {

bool EventsLog::Append(const Json& record) {
    const DataFolder& folder = DataFolder::Current();
    if (folder.Path().empty()) return false;  // no data folder: nothing is recorded (tests, tools)
    if (FileStore(folder).AppendLine(kFileName, DumpJsonCompact(record))) return true;
    static bool reported = false;
    if (!reported) Log::Error("The events log could not be written in " + folder.Path().string() + ".");
    reported = true;
    return false;
}

}  // namespace engine
