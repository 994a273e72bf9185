/*
 * Takes advisory locks on the data folder and on a file inside it, so that two processes do not
 * both hold the folder. The constructor does all the work and leaves the outcome in state_ and
 * problem_. Both descriptors then stay open for the life of the object, because closing them is
 * what gives the locks up.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kHeldElsewhere = "another instance of the game is using it";

std::string Reason(int error) { return std::generic_category().message(error); }

}  // namespace

DataFolderLock::DataFolderLock(const DataFolder& folder) {
    if (!folder.Create()) {
        problem_ = "the folder cannot be created";
        return;
    }
    // The lock belongs to the open descriptor, so O_CLOEXEC keeps a program started by the game
    // from inheriting it and holding the folder after the game ends.
    folderFd_ = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        problem_ = "the folder cannot be opened to lock it: " + Reason(errno);
        return;
    }
    if (::flock(folderFd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) state_ = State::HeldElsewhere;
        problem_ = error == EWOULDBLOCK ? std::string(kHeldElsewhere) : "the folder cannot be locked: " + Reason(error);
        Release();
        return;
    }
    // The earlier versions' lock file: a regular file (created if missing) is locked too; anything else there is
    // left alone, the folder's lock holds.
    const std::filesystem::path path = folder.Path() / kFileName;
    fileFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // Only a lock held by someone else counts here. When the file cannot be opened, the folder's
    // own lock still decides the outcome.
    if (fileFd_ >= 0 && ::flock(fileFd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        problem_ = kHeldElsewhere;
        Release();
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    if (fileFd_ >= 0) ::close(fileFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    fileFd_ = folderFd_ = -1;
}

bool IsWritableFolder(const DataFolder& folder) {
    return folder.Exists() && ::access(folder.Path().c_str(), W_OK | X_OK) == 0;
}

}  // namespace engine
