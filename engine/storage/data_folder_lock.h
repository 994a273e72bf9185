#pragma once
// Exclusive use of a data folder by one process: two games writing one folder would undo each other's saves.
// The lock is an advisory lock on the folder itself, released by the system when the process ends in any way.
// Unlike a file in the folder, the folder cannot be replaced, removed or turned into a link by a cleaner while
// the game runs without taking the game's files with it. The lock file "<folder>/.lock" of earlier versions is
// locked as well where it can be, so that an earlier version running on the folder is seen too; what that file
// is (a folder, a link, unreadable, gone) does not weaken the lock.
#include <string>

#include "engine/storage/data_folder.h"

namespace engine {

class DataFolderLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    static constexpr const char* kFileName = ".lock";

    // Creates the folder if needed and tries to take the lock, without waiting.
    explicit DataFolderLock(const DataFolder& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    // Why the lock is not held (another process, or the system's reason); empty when held.
    const std::string& Problem() const { return problem_; }

private:
    void Release();

    int folderFd_ = -1;
    int fileFd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

// Whether the process may create files in the folder (which exists).
bool IsWritableFolder(const DataFolder& folder);

}  // namespace engine
