#pragma once
// Runs routines and delayed calls. Routines resume in the order they were started; a routine started during
// a pass is not resumed by that pass. A stopped routine runs nothing more; its frame is destroyed at the end
// of the pass. Exceptions thrown by a routine are logged and end it, never the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time_state.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle StartInvoke(Component& owner, std::function<void()> action, double delay, std::string name);
    void Stop(RoutineHandle handle);
    // Stops the owner's routines; delayed calls too when `includeInvokes`.
    void StopAll(const Component& owner, bool includeInvokes);
    void CancelInvoke(const Component& owner, std::string_view name, bool anyName);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void RunFixedStep();
    void RunFramePhase();
    void RunEndOfFrame();

private:
    struct Record {
        uint64_t id = 0;
        const Component* owner = nullptr;
        Ref<Component> ownerRef;
        Routine::Handle coroutine;
        std::function<void()> action;  // delayed call when set
        std::string name;
        WaitKind wait = WaitKind::None;
        double target = 0;
        uint64_t armFrame = 0;
        uint64_t armFixedStep = 0;
        std::function<bool()> predicate;
        RoutineHandle other;
        bool done = false;
        bool isInvoke = false;
    };
    enum class Pass { Fixed, Frame, EndOfFrame };

    void RunPass(Pass pass);
    bool Ready(const Record& r, Pass pass) const;
    void Resume(Record& r);
    void Arm(Record& r);
    Record* Find(uint64_t id) const;
    void Sweep();

    const TimeState& time_;
    std::vector<std::unique_ptr<Record>> records_;
    uint64_t nextId_ = 0;
    int passDepth_ = 0;
    bool needsSweep_ = false;
};

}  // namespace engine
