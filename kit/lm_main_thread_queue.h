#pragma once
// Work handed to the main thread: services may complete on any thread; what they post runs when the owner
// drains the queue from the main thread (once per frame).
#include <functional>
#include <mutex>
#include <vector>

namespace kit {

class LMMainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    // Runs what was posted, in order; work posted meanwhile waits for the next drain.
    void Drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(work_);
        }
        for (auto& w : now) w();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

}  // namespace kit
