/*
 * Runs one git command as a child process and turns its outcome into a return value or an
 * exception. Run makes two pipes, spawns git with its output and error streams on them, drains
 * both through ReadBoth and then collects the exit status. The string `details` carries the
 * verdict: it stays empty on success, and text in it leads to the error log, the event and the
 * throw.
 */
#include "kit/lm_git_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/log/log.h"
#include "engine/text/escape.h"

extern char** environ;

namespace kit {
namespace {

// Runs of blanks count as one, so no argument is empty. Quotes group nothing: commit -m "two
// words" gives four words, the last two with a quote mark still attached.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads both pipes to their end, whichever has something, so that neither fills up and blocks git.
void ReadBoth(int outFd, int errFd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string*, 2> into{&out, &err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        // The wait has no time limit. A signal that interrupts it only repeats the loop; another
        // error ends the reading with what was collected so far.
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A closed write end also sets revents, although only POLLIN was asked for, so the
            // read below gets its 0 and ends that pipe.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                // poll skips negative descriptors, so this retires the pipe here while Run keeps
                // the real descriptor and closes it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

std::string GitProcess::Run() {
    std::string details;
    std::string out, err;
    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    // O_CLOEXEC keeps the original pipe ends out of git; the dup2 copies made below do not inherit
    // the flag. If only the second pipe fails, the first pair is still closed at the end.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        details = std::string("the pipes could not be made: ") + std::strerror(errno);
    } else {
        std::vector<std::string> words = Words(command_);
        // These pointers borrow the storage of `program` and `words`, so neither may change before
        // the spawn. The closing null marks the end of the list.
        std::vector<char*> argv;
        std::string program = "git";
        argv.push_back(program.data());
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (!repository_.empty()) posix_spawn_file_actions_addchdir_np(&actions, repository_.c_str());
        pid_t child = -1;
        const int spawned = posix_spawnp(&child, "git", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write ends before reading, or the pipes would never report
        // their end and ReadBoth would not return.
        close(outPipe[1]);
        close(errPipe[1]);
        outPipe[1] = errPipe[1] = -1;
        // posix_spawnp returns its error number, so the text comes from `spawned` and not from
        // errno.
        if (spawned != 0) {
            details = std::string("git could not be started: ") + std::strerror(spawned);
        } else {
            // Reading comes before waiting: git blocked on a full pipe would never exit, and
            // waitpid would hang.
            ReadBoth(outPipe[0], errPipe[0], out, err);
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                details = WIFEXITED(status) ? "git ended with status " + std::to_string(WEXITSTATUS(status))
                                            : std::string("git was stopped by a signal");
                // A start that failed in the child (such as a missing folder) also lands here.
                if (!err.empty()) details += ": " + err;
            }
        }
    }
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        if (fd >= 0) close(fd);

    if (!details.empty()) {
        engine::Log::Error("GitProcess: " + engine::EscapeControls(details));
        OnThreadEnded.Raise(false);
        throw GitProcessError("Error running git command: " + command_ + "\n" + details);
    }
    engine::Log::Info(engine::EscapeControls(out));
    OnThreadEnded.Raise(true);
    return out;
}

}  // namespace kit
