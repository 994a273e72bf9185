#pragma once
// Exclusive use of a data folder by one process: two games writing one folder would undo each other's saves.
// The lock is an advisory lock on "<folder>/.lock", released by the system when the process ends in any way.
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
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

// Whether the process may create files in the folder (which exists).
bool IsWritableFolder(const DataFolder& folder);

}  // namespace engine
