#pragma once
// File access inside one data folder. Every write that replaces user data is atomic: the new text
// goes to a temporary "<name>.tmp-<unique>" in the same folder, is flushed to the disk, then renamed over the old file,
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

    // What a reader accepts unless it asks for less: far above any file of ours, far below a memory problem.
    static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

    struct ReadResult {
        enum class Status { Read, Missing, Unreadable, TooLarge };
        Status status = Status::Missing;
        std::string text;  // the whole file when Read
    };

    const DataFolder& Folder() const { return folder_; }

    // The whole file when it holds at most `maxBytes`. Missing is silent; unreadable and too large are logged.
    ReadResult Read(std::string_view name, std::size_t maxBytes = kMaxReadBytes) const;

    // The whole file, or nothing when it does not exist (silently), cannot be read or is too large (logged).
    std::optional<std::string> ReadText(std::string_view name, std::size_t maxBytes = kMaxReadBytes) const;

    // Replaces the file atomically; creates the data folder if needed. On false the old file is intact.
    bool WriteTextAtomic(std::string_view name, std::string_view text) const;

    // Why a file of that name could not be written now (the system's reason), or empty when it could: a
    // temporary file is created and removed again in the folder, or in its nearest existing parent when the
    // folder is still to be created.
    std::string WriteProblem(std::string_view name) const;

    bool Exists(std::string_view name) const;

    // True when no file of that name remains (including when there was none).
    bool Remove(std::string_view name) const;

    // Renames within the folder, replacing `to` if it exists.
    bool Rename(std::string_view from, std::string_view to) const;

    // Moves a damaged file out of the way without deleting it, to "<name>.corrupt-<UTC yyyyMMddHHmmss>"
    // ("-2", "-3", ... appended if that name is taken). Returns the new name.
    std::optional<std::string> SetAside(std::string_view name) const;
    std::optional<std::string> SetAside(std::string_view name, std::chrono::system_clock::time_point now) const;

    // Keeps a copy of a damaged file under the same kind of name and leaves the file itself in place.
    std::optional<std::string> SetAsideCopy(std::string_view name) const;

    // Removes temporary files that interrupted atomic writes left behind. Only for the holder of the folder's
    // lock: another process's write in progress would lose its temporary file.
    void RemoveStaleTemporaries() const;

    // Appends one line and its '\n' to an append-only log, creating it if needed. A line must not contain
    // a line break. A last line left unterminated (by a crash) is closed first, so records never merge.
    bool AppendLine(std::string_view name, std::string_view line) const;

    // Test seam: while set, every atomic write (only those of the file `onlyName`, when given) fails at `step` as
    // if that system call had failed.
    static void FailWritesAtForTesting(std::optional<AtomicWriteStep> step, std::string_view onlyName = {});

private:
    // Renames or copies `name` to the first free "<name>.corrupt-<stamp>[-n]".
    std::optional<std::string> KeepAside(std::string_view name, std::chrono::system_clock::time_point now,
                                         bool copy) const;

    DataFolder folder_;
};

// "yyyyMMddHHmmss" of a time in UTC.
std::string FormatUtcStamp(std::chrono::system_clock::time_point time);

}  // namespace engine
