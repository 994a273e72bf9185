/*
 * Runs lists of processes in order, on the caller's thread or on a worker, and then a follow-up
 * action. Both ways share RunAll, so a null entry or a process error skips just that entry.
 */
#include "kit/lm_custom_thread_utils.h"

#include <exception>
#include <utility>

#include "engine/log/log.h"
#include "kit/lm_git_process.h"

namespace kit {
namespace {

// Runs one process; its failure is already logged by the process itself.
void RunLogged(GitProcess* process) {
    if (!process) return;
    try {
        process->Run();
    } catch (const GitProcessError&) {
    }
}

void RunAll(const std::vector<GitProcess*>& processes) {
    for (GitProcess* process : processes) RunLogged(process);
}

}  // namespace

void CustomThreadUtils::ExecuteAsync(std::function<void()> action, std::vector<GitProcess*> processes) {
    RunAll(processes);
    if (action) action();
}

std::jthread CustomThreadUtils::RunBackgroundThread(std::vector<GitProcess*> processes, std::function<void()> completion) {
    // The list moves into the worker but its pointers own nothing: the processes must outlive the
    // returned thread.
    return RunBackgroundThread([processes = std::move(processes)] { RunAll(processes); }, std::move(completion));
}

std::jthread CustomThreadUtils::RunBackgroundThread(std::function<void()> action, std::function<void()> completion) {
    return std::jthread([action = std::move(action), completion = std::move(completion)] {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("A background action failed: ") + e.what());
        }
        // Reached after a failed action too, so the completion can't tell success from failure. It
        // runs outside the try and must not throw, since that would end the program.
        engine::Log::Info("Thread finished");
        if (completion) completion();
    });
}

}  // namespace kit
