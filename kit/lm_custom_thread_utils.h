#pragma once
// Runners for command processes (editor tooling; nothing in the game calls them).
//
// ExecuteAsync runs the processes one after the other on the calling thread, each once the one before has
// ended (a failed one is logged and the chain goes on), then the action. RunBackgroundThread runs the
// processes, or an action, on one background worker; when the worker is done it writes "Thread finished" and
// runs the completion there, on the worker. This is the kit's only work off the main thread: what runs there
// must not touch the scene. The returned worker is joined when it is destroyed.
#include <functional>
#include <thread>
#include <vector>

namespace kit {

class GitProcess;

class CustomThreadUtils {
public:
    static void ExecuteAsync(std::function<void()> action, std::vector<GitProcess*> processes);
    [[nodiscard]] static std::jthread RunBackgroundThread(std::vector<GitProcess*> processes,
                                                          std::function<void()> completion);
    [[nodiscard]] static std::jthread RunBackgroundThread(std::function<void()> action, std::function<void()> completion);
};

}  // namespace kit
