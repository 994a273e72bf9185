#pragma once
// One "git" command line for a repository folder (editor tooling; nothing in the game runs one). Run starts
// git itself with the command's words as its arguments (split at blanks; no shell, so nothing in the text is
// interpreted), in the repository folder, reads its whole standard output, writes it to the information log
// and returns it. When git cannot be started or ends in failure, the details (its exit status and error
// output) go to the error log and Run throws GitProcessError "Error running git command: " + command + "\n"
// + details. Either way OnThreadEnded is raised with whether it succeeded.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"

namespace kit {

class GitProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GitProcess {
public:
    GitProcess(std::string command, std::filesystem::path repository)
        : command_(std::move(command)), repository_(std::move(repository)) {}

    const std::string& Command() const { return command_; }
    const std::filesystem::path& Repository() const { return repository_; }

    std::string Run();
    engine::Event<bool> OnThreadEnded;

private:
    std::string command_;
    std::filesystem::path repository_;
};

}  // namespace kit
