/*
 * Holds the parts of RecordFile that do not depend on the record type.
 */
#include "engine/storage/record_file.h"

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {

std::string RecordFile::Summary(const std::vector<std::string>& problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        if (i > 0) text += "; ";
        text += problems[i];
    }
    if (problems.size() > kProblemsShown)
        text += "; and " + std::to_string(problems.size() - kProblemsShown) + " more";
    return text;
}

FileStore::ReadResult RecordFile::ReadText() const {
    // A path without a file name gives a default result without touching the disk.
    if (!file_.has_filename()) return {};
    const FileStore store{DataFolder(file_.parent_path())};
    return store.Read(file_.filename().string());
}

// The parts are joined as they are, so what must bring its own leading space.
void RecordFile::Report(std::string_view what) const {
    Log::Error(kind_ + " file " + name_ + std::string(what) + fallback_);
}

}  // namespace engine
