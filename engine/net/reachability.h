#pragma once
// Whether the network is worth trying. The game only uses it to decide whether to start a request; every
// request still copes with failure. This machine has no platform query, so the value is set by whoever owns
// the engine (reachable unless told otherwise). Safe to read and set from any thread.
#include <atomic>

namespace engine {

class Reachability {
public:
    bool IsReachable() const { return reachable_.load(std::memory_order_relaxed); }
    void SetReachable(bool reachable) { reachable_.store(reachable, std::memory_order_relaxed); }

private:
    std::atomic<bool> reachable_{true};
};

}  // namespace engine
