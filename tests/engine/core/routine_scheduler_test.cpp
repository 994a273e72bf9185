/*
 * Checks when routines started by a component run, resume and end. Each test drives the engine by
 * hand in 0.02 s frames and compares the lines the routines wrote to a shared journal. Taking the
 * journal also empties it, so each comparison covers just what was written since the last one. The
 * fixture has already run frame 1 when a test body begins, which is why the first frame a test
 * runs is number 2.
 */
#include "engine/core/routine_scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "tests/engine/core/recorder.h"

using engine::Engine;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using enginetest::Journal;
using Lines = std::vector<std::string>;

namespace {

class Worker : public engine::Component {
public:
    explicit Worker(Journal& j) : j_(j) {}

    // The name is taken by value so that the coroutine's own frame holds it: it is read again
    // after the wait, when the caller's argument may be gone.
    Routine Steps(std::string name, double seconds) {
        j_.Add(name + ":first");
        co_await engine::WaitForSeconds(seconds);
        j_.Add(name + ":after " + std::to_string(engine::Engine::Current().Time().frameCount));
    }
    Routine EveryFrame(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            j_.Add(name + std::to_string(i));
            co_await engine::NextFrame{};
        }
    }
    // The condition keeps the pointer and reads it at later polls, so the caller's bool has to
    // live until the routine has ended.
    Routine Until(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        j_.Add("until:done");
    }
    Routine Parent() {
        j_.Add("parent:start");
        co_await StartRoutine(EveryFrame("child", 2));
        j_.Add("parent:done");
    }
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }

private:
    Journal& j_;
};

// One worker component in a loaded scene, one frame in: its routines journal what they do.
struct RoutinesOfAWorker : ::testing::Test {
    // Declared before the engine and so destroyed after it: the worker holds a reference to this
    // journal, not a copy.
    Journal j;
    Engine engine;
    Worker* worker = nullptr;
    void SetUp() override {
        engine.Scenes().Register(0, "Test", [&] { worker = SceneObject::Create("w")->AddComponent<Worker>(j); });
        engine.Scenes().LoadSceneNow(0);
        engine.RunFrame(0.02);  // frame 1
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(0.02);
    }
};

TEST_F(RoutinesOfAWorker, FirstPartRunsInsideStartAndAZeroWaitResumesNextFrame) {
    worker->StartRoutine(worker->Steps("zero", 0.0));
    EXPECT_EQ(j.Take(), Lines{"zero:first"});
    Frames(1);
    EXPECT_EQ(j.Take(), Lines{"zero:after 2"});
}

TEST_F(RoutinesOfAWorker, ScaledWaitsCountGameTimeAndFreezeAtTimeScaleZero) {
    worker->StartRoutine(worker->Steps("s", 0.05));
    j.Take();
    Frames(2);  // 0.04 s
    EXPECT_EQ(j.Take(), Lines{});
    engine.Time().timeScale = 0;
    // Frames 4 to 23 add no game time, so the wait stays at 0.04 s of 0.05. Frame 24 then brings
    // it to 0.06 and the routine resumes.
    Frames(20);
    EXPECT_EQ(j.Take(), Lines{});
    engine.Time().timeScale = 1;
    Frames(1);
    EXPECT_EQ(j.Take(), Lines{"s:after 24"});
}

TEST_F(RoutinesOfAWorker, RoutinesResumeInStartOrderAndStopByHandle) {
    worker->StartRoutine(worker->EveryFrame("a", 3));
    RoutineHandle b = worker->StartRoutine(worker->EveryFrame("b", 3));
    worker->StartRoutine(worker->EveryFrame("c", 3));
    Frames(1);
    worker->StopRoutine(b);
    worker->StopRoutine(b);  // harmless twice
    Frames(1);
    EXPECT_EQ(j.Take(), (Lines{"a0", "b0", "c0", "a1", "b1", "c1", "a2", "c2"}));
}

TEST_F(RoutinesOfAWorker, DeactivationStopsRoutinesButDisablingDoesNot) {
    worker->StartRoutine(worker->EveryFrame("x", 5));
    worker->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(j.Take(), (Lines{"x0", "x1"}));
    // Switching the owner off ends the routine for good. Switching it on again does not revive it,
    // so x2 is never written and the scheduler holds nothing.
    worker->Owner()->SetActive(false);
    worker->Owner()->SetActive(true);
    Frames(2);
    EXPECT_EQ(j.Take(), Lines{});
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutinesOfAWorker, WaitUntilPollsOncePerFrameAndAwaitingARoutineWaitsForItsEnd) {
    bool flag = false;
    worker->StartRoutine(worker->Until(&flag));
    worker->StartRoutine(worker->Parent());
    // The flag is still false in this frame, which writes child1. In the next one the waiting
    // routine comes first because it was started first, and the parent goes on once the child's
    // loop has ended.
    Frames(1);
    flag = true;
    Frames(3);
    EXPECT_EQ(j.Take(), (Lines{"parent:start", "child0", "child1", "until:done", "parent:done"}));
}

TEST_F(RoutinesOfAWorker, AnExceptionEndsOnlyItsRoutine) {
    engine::LogCapture capture;
    // Started first, so it throws before the other routine's turn in the same frame; ok1 shows
    // that the rest of that frame still ran.
    worker->StartRoutine(worker->Throws());
    worker->StartRoutine(worker->EveryFrame("ok", 3));
    Frames(2);
    EXPECT_TRUE(capture->Contains("A routine ended with an exception: boom"));
    EXPECT_EQ(j.Take(), (Lines{"ok0", "ok1", "ok2"}));
}

TEST_F(RoutinesOfAWorker, DelayedCallsRunAfterTheDelayAndNeverInTheFrameOfTheCall) {
    worker->Invoke([&] { j.Add("invoked"); }, 0.0f, "now");
    EXPECT_TRUE(worker->IsInvoking("now"));
    worker->Invoke([&] { j.Add("cancelled"); }, 0.0f, "gone");
    worker->CancelInvoke("gone");
    EXPECT_EQ(j.Take(), Lines{});
    Frames(1);
    EXPECT_EQ(j.Take(), Lines{"invoked"});
    worker->Invoke([&] { j.Add("never"); }, 0.01f);
    // One frame of 0.02 s would already cover the 0.01 s delay, so the empty journal can only come
    // from the owner's destruction.
    SceneObject::Destroy(worker->Owner());
    Frames(2);
    EXPECT_EQ(j.Take(), Lines{});
}

}  // namespace
