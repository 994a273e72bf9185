/*
 * Reads, replaces, appends to and sets aside files of one data folder, addressed by plain name.
 * Nearly every operation first passes the name through folder_.Resolve and gives up when it is
 * refused. Whole-file writes go to a temporary file that is synced and then renamed over the
 * target, while appends go straight to the file. Failures come back as return values, with the
 * system's reason in the log. A process-wide injection point, shared by all stores, lets tests
 * make a chosen write step fail.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

#include "engine/log/log.h"
#include "engine/text/escape.h"

namespace engine {
namespace {

// Holds the step to fail as a number, or -1 for none. Being atomic, it lets ordinary writes skip
// the mutex below.
std::atomic<int> injectedFailure{-1};
std::mutex injectedNameLock;
std::string injectedName;  // empty: every file

// True (with errno set) when a test asked this step of writing `name` to fail.
bool Injected(AtomicWriteStep step, std::string_view name) {
    if (injectedFailure.load() != static_cast<int>(step)) return false;
    {
        const std::lock_guard<std::mutex> lock(injectedNameLock);
        if (!injectedName.empty() && injectedName != name) return false;
    }
    // Callers report errno after a failed step, so a simulated failure has to set it as a real one
    // would.
    errno = EIO;
    return true;
}

std::string Reason(int error) { return std::generic_category().message(error); }

std::string Quoted(std::string_view name) { return QuoteOutside(name); }

constexpr std::string_view kTemporaryMark = ".tmp-";

// "<name>.tmp-<pid>-<nanoseconds>-<attempt>": unique per write, so neither a stale entry nor a second
// writer can block or clobber this one.
std::filesystem::path TemporaryName(const std::filesystem::path& path, int attempt) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The temporary file sits beside its target, which keeps the later rename within one file
    // system, where it is atomic. For "data.json", process 12, stamp 345 and attempt 0 the name is
    // "data.json.tmp-12-345-0".
    std::filesystem::path temp = path;
    temp += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
            std::to_string(attempt);
    return temp;
}

// Closes on scope exit; Close() reports the result for writes, where close can be the first to see an error.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same number twice, and the second close could hit a descriptor
    // opened since by other code.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    bool Close() {
        int fd = fd_;
        // Cleared before closing, so the destructor does not close it again even when this close
        // reports an error.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// One write may take only part of the data: if 4 of 10 bytes are accepted, the loop goes on with
// the remaining 6. On false, errno holds the reason and part of the data may already be in the
// file.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a completed rename durable. Some file systems cannot sync a folder; the data is in place anyway.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

void FileStore::FailWritesAtForTesting(std::optional<AtomicWriteStep> step, std::string_view onlyName) {
    {
        // The name is stored before the step, so a writer that sees the new step also finds the
        // name that goes with it.
        const std::lock_guard<std::mutex> lock(injectedNameLock);
        injectedName = onlyName;
    }
    injectedFailure.store(step ? static_cast<int>(*step) : -1);
}

FileStore::ReadResult FileStore::Read(std::string_view name, std::size_t maxBytes) const {
    ReadResult result;
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path) {
        result.status = ReadResult::Status::Unreadable;
        return result;
    }
    FileDescriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        // A missing file is not logged as an error; the result goes back with its initial status
        // and no text.
        if (errno == ENOENT) return result;
        Log::Error("FileStore: could not read " + Quoted(name) + ": " + Reason(errno));
        result.status = ReadResult::Status::Unreadable;
        return result;
    }
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Log::Error("FileStore: could not read " + Quoted(name) + ": " + Reason(errno));
            result.status = ReadResult::Status::Unreadable;
            result.text.clear();
            return result;
        }
        if (count == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(count));
        // Checked after each chunk, so a file that keeps growing cannot fill memory: the text
        // exceeds the limit by at most one buffer. With a limit of 100, a file of 100 bytes is
        // read and one of 101 is refused.
        if (result.text.size() > maxBytes) {
            Log::Error("FileStore: " + Quoted(name) + " is larger than " + std::to_string(maxBytes) +
                       " bytes; it was not read");
            result.status = ReadResult::Status::TooLarge;
            result.text.clear();
            return result;
        }
    }
    result.status = ReadResult::Status::Read;
    return result;
}

std::optional<std::string> FileStore::ReadText(std::string_view name, std::size_t maxBytes) const {
    ReadResult result = Read(name, maxBytes);
    // Missing, unreadable and too large files all give nothing; an empty file gives an empty
    // string.
    if (result.status != ReadResult::Status::Read) return std::nullopt;
    return std::move(result.text);
}

// Until the rename, readers of the name see the complete old file, and after it the complete new
// one. Every failure before that point leaves the old file untouched.
bool FileStore::WriteTextAtomic(std::string_view name, std::string_view text) const {
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path || !folder_.Create()) return false;
    std::filesystem::path temp;

    auto fail = [&](const char* step, int error) {
        Log::Error("FileStore: could not write " + Quoted(name) + " (" + step + " failed: " + Reason(error) +
                   "); the previous file is kept");
        return false;
    };

    // O_EXCL: the temporary file is always a new one of this write, never a stray entry or a link.
    int opened = -1;
    // Only a name that is already taken leads to another attempt; any other error ends the loop
    // with errno kept for the message.
    for (int attempt = 0; attempt < 100 && opened < 0 && !Injected(AtomicWriteStep::Open, name); ++attempt) {
        temp = TemporaryName(*path, attempt);
        opened = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (opened < 0 && errno != EEXIST) break;
    }
    FileDescriptor fd(opened);
    if (!fd.Valid()) return fail("open", errno);

    auto failAndClean = [&](const char* step) {
        // Saved first, because the close and unlink below can overwrite errno.
        int error = errno;
        // The descriptor is already released when the failing step was the close itself.
        if (fd.Valid()) fd.Close();
        ::unlink(temp.c_str());
        return fail(step, error);
    };
    if (Injected(AtomicWriteStep::Write, name) || !WriteAll(fd.Get(), text)) return failAndClean("write");
    // The contents must reach the disk before the rename. Otherwise a power loss could leave the
    // final name pointing to an empty or partial file.
    if (Injected(AtomicWriteStep::Sync, name) || ::fsync(fd.Get()) != 0 || !fd.Close()) return failAndClean("sync");
    if (Injected(AtomicWriteStep::Rename, name) || ::rename(temp.c_str(), path->c_str()) != 0)
        return failAndClean("rename");
    SyncFolder(folder_.Path());
    return true;
}

// Finds out by creating and deleting a probe file, which also catches a full or read-only file
// system that permission bits would not show. An empty string means that the probe could be
// created.
std::string FileStore::WriteProblem(std::string_view name) const {
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path) return "it is not a plain file name in a folder";
    // Climbs to the nearest existing ancestor, so that asking creates no folders: for /a/b/c with
    // only /a present, the probe goes into /a.
    std::filesystem::path where = folder_.Path();
    std::error_code error;
    while (!std::filesystem::exists(where, error) && where.has_relative_path()) where = where.parent_path();
    // The probe carries the real file name plus the temporary suffix, so a name too long for an
    // atomic write is found here too.
    const std::filesystem::path probe = TemporaryName(where / path->filename(), 0);
    FileDescriptor fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!fd.Valid()) return "no file can be created in " + where.string() + ": " + Reason(errno);
    ::unlink(probe.c_str());
    return {};
}

bool FileStore::Exists(std::string_view name) const {
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path) return false;
    std::error_code error;
    return std::filesystem::exists(*path, error);
}

bool FileStore::Remove(std::string_view name) const {
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path) return false;
    // A file that is already gone counts as removed, so repeated calls succeed.
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("FileStore: could not remove " + Quoted(name) + ": " + Reason(errno));
    return false;
}

bool FileStore::Rename(std::string_view from, std::string_view to) const {
    std::optional<std::filesystem::path> source = folder_.Resolve(from);
    std::optional<std::filesystem::path> target = folder_.Resolve(to);
    if (!source || !target) return false;
    // An existing file under the target name is replaced.
    if (::rename(source->c_str(), target->c_str()) == 0) return true;
    Log::Error("FileStore: could not rename " + Quoted(from) + " to " + Quoted(to) + ": " + Reason(errno));
    return false;
}

std::optional<std::string> FileStore::SetAside(std::string_view name) const {
    return SetAside(name, std::chrono::system_clock::now());
}

std::optional<std::string> FileStore::SetAside(std::string_view name, std::chrono::system_clock::time_point now) const {
    return KeepAside(name, now, /*copy=*/false);
}

std::optional<std::string> FileStore::SetAsideCopy(std::string_view name) const {
    return KeepAside(name, std::chrono::system_clock::now(), /*copy=*/true);
}

std::optional<std::string> FileStore::KeepAside(std::string_view name, std::chrono::system_clock::time_point now,
                                                bool copy) const {
    std::optional<std::filesystem::path> source = folder_.Resolve(name);
    if (!source) return std::nullopt;
    const std::string base = std::string(name) + ".corrupt-" + FormatUtcStamp(now);
    // When all these names are taken, the loop ends and the last EEXIST is logged as the reason.
    constexpr int kMaxAttempts = 1000;
    int error = EEXIST;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        // For "data.json" the names tried are "data.json.corrupt-<stamp>", then the same with
        // "-2", "-3" and so on, so several files set aside within one second are all kept.
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        std::filesystem::path target = folder_.Path() / candidate;
        if (copy) {
            // A link keeps the old contents when the file is later replaced by an atomic write; a copy where
            // links are not allowed. Neither replaces an existing name.
            if (::link(source->c_str(), target.c_str()) == 0) return candidate;
            error = errno;
            // A taken name moves on to the next candidate; any other link error falls through to
            // the copy.
            if (error == EEXIST) continue;
            std::error_code copyError;
            if (std::filesystem::copy_file(*source, target, std::filesystem::copy_options::none, copyError))
                return candidate;
            error = copyError.value();
            if (error == EEXIST) continue;
            break;
        }
        // Never replace an older set-aside file: that would delete the very data being kept.
        if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return candidate;
        error = errno;
        if (error == EINVAL || error == ENOSYS) {  // no atomic "no replace" here: check, then rename
            std::error_code ignored;
            if (std::filesystem::exists(target, ignored)) continue;
            if (::rename(source->c_str(), target.c_str()) == 0) return candidate;
            error = errno;
        }
        // Errors such as a missing source would be the same under every name, so only a taken name
        // is worth another attempt.
        if (error != EEXIST) break;
    }
    Log::Error("FileStore: could not set aside " + Quoted(name) + ": " + Reason(error));
    return std::nullopt;
}

// Deletes regular files whose name contains the temporary mark, whichever process made them. Run
// it only while no atomic write is under way in the folder, since that write would lose its file
// and fail at the rename.
void FileStore::RemoveStaleTemporaries() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_.Path(), error);
    if (error) return;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string file = entry.path().filename().string();
        if (file.find(kTemporaryMark) == std::string::npos) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

bool FileStore::AppendLine(std::string_view name, std::string_view line) const {
    // A break inside the text would turn one record into two lines.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        Log::Error("FileStore: refused to append to " + Quoted(name) + ": the line contains a line break");
        return false;
    }
    std::optional<std::filesystem::path> path = folder_.Resolve(name);
    if (!path || !folder_.Create()) return false;
    // Readable too, to look at the last byte.
    FileDescriptor fd(::open(path->c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        Log::Error("FileStore: could not append to " + Quoted(name) + ": " + Reason(errno));
        return false;
    }
    std::string record;
    struct stat info {};
    // Starts as a line break, so an empty file, or one whose end cannot be read, gets no extra
    // break. If an earlier append was cut off after "abc", the new record begins with a break and
    // the fragment keeps a line of its own.
    char last = '\n';
    if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0 && ::pread(fd.Get(), &last, 1, info.st_size - 1) == 1 &&
        last != '\n')
        record += '\n';
    record.append(line);
    record += '\n';
    if (!WriteAll(fd.Get(), record) || !fd.Close()) {
        Log::Error("FileStore: could not append to " + Quoted(name) + ": " + Reason(errno));
        return false;
    }
    return true;
}

// Gives fourteen digits, year to second, in UTC, so stamps of four-digit years sort as text in
// time order. A time that cannot be converted gives zeros of the same width.
std::string FormatUtcStamp(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    if (!::gmtime_r(&seconds, &utc)) return "00000000000000";
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
    return std::string(text, length);
}

}  // namespace engine
