/*
 * Keeps each routine and delayed call as a record of what it waits for, and resumes it in the pass
 * that finds the wait over. Start runs a routine to its first wait, Resume passes that wait to
 * Arm, and Ready tests it against the shared clock in later passes. Stopping or finishing marks a
 * record done; Sweep frees it once passDepth_ shows that no pass or resume is still running.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/log/log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // A coroutine handle does not own its frame, so frames still suspended here must be destroyed
    // by hand.
    for (auto& r : records_)
        if (r->coroutine) r->coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        Log::Error("StartRoutine: the routine is empty; nothing was started.");
        return {};
    }
    auto record = std::make_unique<Record>();
    record->id = ++nextId_;
    record->owner = &owner;
    // The raw pointer serves only to compare owners; this weak reference is what tells a pass that
    // the owner was destroyed.
    record->ownerRef = &owner;
    record->coroutine = routine.Release();
    Record& r = *record;
    records_.push_back(std::move(record));
    // Taken before the resume, since a routine that ends in its first part may be swept, record
    // included, before Resume returns.
    const RoutineHandle handle{r.id};
    // The first part runs inside the start call. The record may move in memory only by vector growth of
    // unique_ptrs, so the reference stays valid.
    Resume(r);
    return handle;
}

RoutineHandle RoutineScheduler::StartInvoke(Component& owner, std::function<void()> action, double delay,
                                            std::string name) {
    if (!action) {
        Log::Error("Invoke: the action is empty; nothing was scheduled.");
        return {};
    }
    auto record = std::make_unique<Record>();
    record->id = ++nextId_;
    record->owner = &owner;
    record->ownerRef = &owner;
    record->action = std::move(action);
    record->name = std::move(name);
    record->isInvoke = true;
    record->wait = WaitKind::Seconds;
    // A negative delay counts as 0. Even then the call waits for a later frame, because Ready
    // requires the frame count to pass armFrame.
    record->target = time_.time + std::max(0.0, delay);
    record->armFrame = time_.frameCount;
    records_.push_back(std::move(record));
    return {nextId_};
}

RoutineScheduler::Record* RoutineScheduler::Find(uint64_t id) const {
    // Binary search works because ids only grow, records are appended in id order, and Sweep keeps
    // the order of those that remain.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
    if (it == records_.end() || (*it)->id != id) return nullptr;
    return it->get();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Record* r = Find(handle.id)) {
        // The frame is left for Sweep, so a routine can stop itself while it is running. A handle
        // whose record is gone changes nothing.
        r->done = true;
        needsSweep_ = true;
    }
}

void RoutineScheduler::StopAll(const Component& owner, bool includeInvokes) {
    for (auto& r : records_) {
        if (r->owner != &owner || r->done) continue;
        if (r->isInvoke && !includeInvokes) continue;
        r->done = true;
        needsSweep_ = true;
    }
    // Outside a pass the frames are destroyed at once; within one, the running loop still relies
    // on the records staying in place.
    if (passDepth_ == 0) Sweep();
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name, bool anyName) {
    for (auto& r : records_) {
        if (r->owner == &owner && r->isInvoke && !r->done && (anyName || r->name == name)) {
            r->done = true;
            needsSweep_ = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(records_.begin(), records_.end(), [&](const std::unique_ptr<Record>& r) {
        return r->owner == &owner && r->isInvoke && !r->done && r->name == name;
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    return r && !r->done;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(),
                                             [](const std::unique_ptr<Record>& r) { return !r->done; }));
}

void RoutineScheduler::RunFixedStep() { RunPass(Pass::Fixed); }
void RoutineScheduler::RunFramePhase() { RunPass(Pass::Frame); }
void RoutineScheduler::RunEndOfFrame() { RunPass(Pass::EndOfFrame); }

bool RoutineScheduler::Ready(const Record& r, Pass pass) const {
    switch (r.wait) {
        // The strict comparison makes a wait armed during step 7 ready at step 8 at the earliest,
        // not again in the same step.
        case WaitKind::FixedStep: return pass == Pass::Fixed && time_.fixedStepCount > r.armFixedStep;
        case WaitKind::EndOfFrame: return pass == Pass::EndOfFrame;
        default: break;
    }
    // The remaining waits are tested only in the frame pass, and not in the frame that armed them:
    // a wait of 0 seconds armed in frame 10 ends in frame 11 at the earliest.
    if (pass != Pass::Frame || time_.frameCount <= r.armFrame) return false;
    switch (r.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time_.time >= r.target;
        case WaitKind::RealSeconds: return time_.realtimeSinceStartup >= r.target;
        case WaitKind::Until: return r.predicate && r.predicate();
        case WaitKind::While: return !r.predicate || !r.predicate();
        // A finished, stopped or unknown routine counts as not running, so waiting for one ends at
        // the next eligible frame pass.
        case WaitKind::Routine: return !IsRunning(r.other);
        default: return false;
    }
}

void RoutineScheduler::RunPass(Pass pass) {
    // Holds Sweep back, since erasing records would shift the indexes of this loop and free the
    // one in use.
    ++passDepth_;
    const size_t count = records_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.done) continue;
        if (!r.ownerRef) {  // owner destroyed
            r.done = true;
            needsSweep_ = true;
            continue;
        }
        if (!Ready(r, pass)) continue;
        if (r.isInvoke) {
            // Marked done before the action runs, so IsInvoking and Count no longer include this
            // call when asked from inside it.
            r.done = true;
            needsSweep_ = true;
            auto action = std::move(r.action);
            action();
            continue;
        }
        Resume(r);
    }
    --passDepth_;
    if (passDepth_ == 0) Sweep();
}

void RoutineScheduler::Resume(Record& r) {
    Routine::Handle h = r.coroutine;
    ++passDepth_;  // keep the frame alive even if the routine stops itself
    h.resume();
    --passDepth_;
    // The promise can still be read after the routine has finished, because final_suspend keeps
    // the frame until it is destroyed explicitly.
    auto& promise = h.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine ended with an exception: ") + e.what());
        } catch (...) {
            Log::Error("A routine ended with an unknown exception.");
        }
        promise.error = nullptr;
        r.done = true;
    } else if (h.done()) {
        r.done = true;
    }
    // Also true when the routine stopped itself during the resume; the wait it reached is then
    // never armed.
    if (r.done) {
        needsSweep_ = true;
        if (passDepth_ == 0) Sweep();
        return;
    }
    Arm(r);
}

void RoutineScheduler::Arm(Record& r) {
    // Moves the wait out of the promise into the record and turns a duration into a deadline: 0.5
    // seconds requested at time 12.0 gives a target of 12.5.
    WaitRequest& w = r.coroutine.promise().wait;
    r.wait = w.kind;
    r.armFrame = time_.frameCount;
    r.armFixedStep = time_.fixedStepCount;
    r.predicate = std::move(w.predicate);
    r.other = w.other;
    switch (w.kind) {
        case WaitKind::Seconds: r.target = time_.time + w.seconds; break;
        case WaitKind::RealSeconds: r.target = time_.realtimeSinceStartup + w.seconds; break;
        default: r.target = 0; break;
    }
    w = {};
}

void RoutineScheduler::Sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    std::erase_if(records_, [](const std::unique_ptr<Record>& r) {
        if (!r->done) return false;
        if (r->coroutine) r->coroutine.destroy();
        return true;
    });
}

}  // namespace engine
