// One whole frame, recorded hook by hook from a system and components, against the documented phase order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/scene_object.h"
#include "tests/engine/core/recorder.h"

using engine::Engine;
using engine::FrameHooks;
using engine::SceneObject;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Writes one "sys:" line per hook into the journal that the components share, so that system and
// component phases can be compared as a single sequence.
class PhaseSystem final : public engine::EngineSystem {
public:
    explicit PhaseSystem(Journal& j) : j_(j) {}
    void OnInput() override { j_.Add("sys:Input"); }
    void OnPhysicsStep(float) override { j_.Add("sys:PhysicsStep"); }
    void OnAfterPhysicsStep() override { j_.Add("sys:Triggers"); }
    void OnFixedStepEnd() override { j_.Add("sys:FixedStepEnd"); }
    void OnFrame(float) override { j_.Add("sys:Frame"); }
    void OnAnimation(float) override { j_.Add("sys:Animation"); }
    void OnNetwork() override { j_.Add("sys:Network"); }

private:
    Journal& j_;
};

// Starts a routine per kind of wait and a delayed call; in its second frame it adds a component from its fixed
// step and destroys another from its late frame handler.
class PhaseDriver final : public engine::Component {
public:
    PhaseDriver(Journal& j, SceneObject* victim) : j_(j), victim_(victim) {}

private:
    // The wait comes before the line in this and the next two routines, so starting them writes
    // nothing and each line marks a resume.
    engine::Routine EachFixedStep() {
        for (;;) {
            co_await engine::WaitForFixedStep{};
            j_.Add("routine:FixedStep");
        }
    }
    engine::Routine EachFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            j_.Add("routine:NextFrame");
        }
    }
    engine::Routine EachEndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            j_.Add("routine:EndOfFrame");
        }
    }
    void OnStart() override {
        StartRoutine(EachFixedStep());
        StartRoutine(EachFrame());
        StartRoutine(EachEndOfFrame());
        // Even with a delay of zero the call does not run in the frame that made it; it lands in
        // the second frame, the one the test compares.
        Invoke([this] { j_.Add("delayed call"); }, 0.0f);
    }
    void OnFixedStep() override {
        j_.Add("driver:Fixed");
        // Each 0.02 s frame runs one fixed step, so the count reaches 2 in the second frame. The
        // new component wakes and is enabled inside AddComponent, but gets no fixed step of its
        // own here, and its OnStart waits until just before the frame handlers.
        if (++steps_ == 2) Owner()->AddComponent<Recorder>(j_, "added");
    }
    void OnFrame() override { j_.Add("driver:Frame"); }
    void OnLateFrame() override {
        j_.Add("driver:Late");
        // Destroy only marks the victim: its Disable and Destroy lines come at the end of the
        // frame, after the end-of-frame routine.
        if (steps_ == 2) SceneObject::Destroy(victim_);
    }
    void OnApplicationFocus(bool focused) override { j_.Add(focused ? "driver:Focus" : "driver:Blur"); }

    Journal& j_;
    SceneObject* victim_;
    int steps_ = 0;
};

TEST(Frame, RunsEveryPhaseInTheDocumentedOrder) {
    // Declared before the engine so that it is destroyed after it, because the system and
    // components hold references to this journal.
    Journal j;
    Engine engine;
    engine.AddSystem(std::make_unique<PhaseSystem>(j));
    engine.Scenes().Register(0, "Test", [&] {
        SceneObject* victim = SceneObject::Create("victim");
        // With its frame lines off, the victim shows up in the comparison only when it is
        // destroyed.
        victim->AddComponent<Recorder>(j, "victim")->recordFrames = false;
        SceneObject::Create("driver")->AddComponent<PhaseDriver>(j, victim);
    });
    engine.Scenes().LoadSceneNow(0);
    engine.RunFrame(0.02);
    // Throws away the lines of loading and of the first frame, in which the driver starts its
    // routines; they are then already waiting when the compared frame begins.
    j.Take();
    // The notice is given before the frame, but the component hears of it at the end, as the last
    // line "driver:Blur" shows.
    engine.NotifyFocus(false);
    engine.RunFrame(0.02);  // exactly one fixed step
    EXPECT_EQ(j.Take(), (Lines{
                            "sys:Input",                                                   // 1
                            "driver:Fixed", "added:Wake", "added:Enable",                  // 3
                            "routine:FixedStep", "sys:PhysicsStep", "sys:Triggers", "sys:FixedStepEnd",
                            "added:Start", "driver:Frame", "added:Frame", "sys:Frame",     // 4
                            "routine:NextFrame", "delayed call",                           // 5
                            "sys:Animation",                                               // 6
                            "driver:Late", "added:Late",                                   // 7
                            "sys:Network",                                                 // 8
                            "routine:EndOfFrame", "victim:Disable", "victim:Destroy",      // 9
                            "driver:Blur",
                        }));
}

// The frame calls a component in a hook only when its type overrides that hook.
class NoHooks : public engine::Component {};
class FrameOnly : public engine::Component {
protected:
    void OnFrame() override {}
};
// The override is private here, and FrameHooks::Of has to find it all the same.
class PrivateLate final : public engine::Component {
    void OnLateFrame() override {}
};
class PublicFixed : public engine::Component {
public:
    void OnFixedStep() override {}
};
// Overrides nothing itself; the hook it inherits from FrameOnly must still count.
class InheritsFrame final : public FrameOnly {};
static_assert(FrameHooks::Of<NoHooks>() == 0);
static_assert(FrameHooks::Of<FrameOnly>() == FrameHooks::kFrame);
static_assert(FrameHooks::Of<PrivateLate>() == FrameHooks::kLateFrame);
static_assert(FrameHooks::Of<PublicFixed>() == FrameHooks::kFixedStep);
static_assert(FrameHooks::Of<InheritsFrame>() == FrameHooks::kFrame);
// Recorder overrides all three hooks, and recordFrames silences only its lines, so the frame calls
// it either way.
static_assert(FrameHooks::Of<Recorder>() == FrameHooks::kAll);

}  // namespace
