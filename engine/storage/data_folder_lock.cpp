/*
 * Takes the folder's lock once, at construction, and holds it for as long as the descriptor stays
 * open.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

DataFolderLock::DataFolderLock(const DataFolder& folder) {
    if (!folder.Create()) {
        problem_ = "the folder cannot be created";
        return;
    }
    const std::filesystem::path path = folder.Path() / kFileName;
    // Close-on-exec keeps a program started by the game from inheriting the lock, and a symbolic
    // link at this name makes the open fail.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = std::generic_category().message(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        problem_ = "another instance of the game is using it";
    } else {
        problem_ = std::generic_category().message(error);
    }
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock. The file itself stays, as its existence does not mean the folder
    // is locked.
    if (fd_ >= 0) ::close(fd_);
}

bool IsWritableFolder(const DataFolder& folder) {
    return folder.Exists() && ::access(folder.Path().c_str(), W_OK | X_OK) == 0;
}

}  // namespace engine
