#pragma once
// File access inside one data folder. Every write that replaces user data is atomic: the new text
// goes to "<name>.tmp" in the same folder, is flushed to the disk, then renamed over the old file,
// so a crash or a failed write leaves either the old file or the new one, never a mix.
// Failures are logged as errors with the file name and the system's reason; nothing throws.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/data_folder.h"

namespace engine {

// The system calls of an atomic write, in order; used to inject failures in tests.
enum class AtomicWriteStep { Open, Write, Sync, Rename };

class FileStore {
public:
    explicit FileStore(DataFolder folder) : folder_(std::move(folder)) {}

    const DataFolder& Folder() const { return folder_; }

    // The whole file, or nothing when it does not exist (silently) or cannot be read (logged).
    std::optional<std::string> ReadText(std::string_view name) const;

    // Replaces the file atomically; creates the data folder if needed. On false the old file is intact.
    bool WriteTextAtomic(std::string_view name, std::string_view text) const;

    bool Exists(std::string_view name) const;

    // True when no file of that name remains (including when there was none).
    bool Remove(std::string_view name) const;

    // Renames within the folder, replacing `to` if it exists.
    bool Rename(std::string_view from, std::string_view to) const;

    // Moves a damaged file out of the way without deleting it, to "<name>.corrupt-<UTC yyyyMMddHHmmss>"
    // ("-2", "-3", ... appended if that name is taken). Returns the new name.
    std::optional<std::string> SetAside(std::string_view name) const;
    std::optional<std::string> SetAside(std::string_view name, std::chrono::system_clock::time_point now) const;

    // Appends one line and its '\n' to an append-only log, creating it if needed. A line must not contain
    // a line break. A last line left unterminated (by a crash) is closed first, so records never merge.
    bool AppendLine(std::string_view name, std::string_view line) const;

    // Test seam: while set, every atomic write fails at `step` as if that system call had failed.
    static void FailWritesAtForTesting(std::optional<AtomicWriteStep> step);

private:
    DataFolder folder_;
};

// "yyyyMMddHHmmss" of a time in UTC.
std::string FormatUtcStamp(std::chrono::system_clock::time_point time);

}  // namespace engine
