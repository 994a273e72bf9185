#pragma once
// Resumable routines on C++20 coroutines. A routine is written as a member or free function returning
// `Routine`, with parameters by value, and started through Component::StartRoutine, which runs its first
// part at once, up to the first wait, inside the call.
//
//   Routine Spawner::Respawn(float delay) {
//       co_await WaitForSeconds(delay);
//       ...
//   }
//
// The scheduler owns the coroutine frame; the Routine object is a move-only carrier until it is started.
//
// g++ 12 destroys a closure temporary inside a co_await operand twice when the closure has a non-trivial
// destructor (it captures a shared_ptr, a string, a std::function ...). Capture only `this`, raw pointers or
// plain values in a lambda written inside `co_await WaitUntil(...)`; otherwise name the wait first:
//   auto wait = WaitUntil([op] { return op->IsDone(); });
//   co_await std::move(wait);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/routine_handle.h"

namespace engine {


enum class WaitKind : uint8_t {
    None,         // no wait: finished or not yet started
    NextFrame,
    Seconds,      // scaled game time; always at least one frame
    RealSeconds,  // unscaled real time; always at least one frame
    FixedStep,
    EndOfFrame,
    Until,        // predicate polled once per frame until true
    While,        // predicate polled once per frame while true
    Routine,      // another routine has finished
};

struct WaitRequest {
    WaitRequest() = default;
    explicit WaitRequest(WaitKind k, double s = 0, std::function<bool()> p = {}, RoutineHandle o = {})
        : kind(k), seconds(s), predicate(std::move(p)), other(o) {}
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
    RoutineHandle other;
};

struct NextFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
};
struct WaitForFixedStep {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { wait = {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Set(WaitRequest(WaitKind::NextFrame)); }
        std::suspend_always await_transform(WaitForSeconds w) { return Set(WaitRequest(WaitKind::Seconds, w.seconds)); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return Set(WaitRequest(WaitKind::RealSeconds, w.seconds));
        }
        std::suspend_always await_transform(WaitForFixedStep) { return Set(WaitRequest(WaitKind::FixedStep)); }
        std::suspend_always await_transform(WaitForEndOfFrame) { return Set(WaitRequest(WaitKind::EndOfFrame)); }
        std::suspend_always await_transform(WaitUntil w) {
            return Set(WaitRequest(WaitKind::Until, 0, std::move(w.predicate)));
        }
        std::suspend_always await_transform(WaitWhile w) {
            return Set(WaitRequest(WaitKind::While, 0, std::move(w.predicate)));
        }
        std::suspend_always await_transform(RoutineHandle other) { return Set(WaitRequest(WaitKind::Routine, 0, {}, other)); }

    private:
        std::suspend_always Set(WaitRequest w) {
            wait = std::move(w);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

}  // namespace engine
