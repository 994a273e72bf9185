/*
 * Pins down how an animator handles parameters, transitions, clip time and clip events. Tests that
 * depend on phase order or on several objects run whole engine frames, while those about timing
 * alone call Advance directly. A Listener on the same object writes what it receives into a list
 * owned by the test, so order and repetition can be compared as text. The animator's own records
 * of calls and fired events are checked too, including calls it ignored and events nobody
 * received.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using Lines = std::vector<std::string>;

// Logs its frame and late-frame handlers and every clip event; "Switch" plays the state "Idle".
class Listener : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Only a reference is kept, so no handler may run once the test's list has gone out of scope.
    explicit Listener(Lines& lines) : lines_(lines) {}
    void OnAnimationEvent(std::string_view name) override {
        lines_.push_back("event " + std::string(name));
        // The state changes from inside the handler, while the animator is still working through
        // its step.
        if (name == "Switch") GetComponent<Animator>()->Play("Idle");
        // With no victim set, the event is only logged.
        if (name == "Vanish" && victim) engine::SceneObject::Destroy(victim.Get());
    }
    engine::Ref<engine::SceneObject> victim;

protected:
    void OnFrame() override { lines_.push_back("frame"); }
    void OnLateFrame() override { lines_.push_back("late"); }

private:
    Lines& lines_;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine_.AddSystem(std::make_unique<engine::AnimationSystem>());
        object_ = engine::SceneObject::Create("Spider");
        animator_ = object_->AddComponent<Animator>();
    }
    engine::Engine engine_;
    engine::SceneObject* object_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TriggersAreConsumedByTheAnimationPhaseOfAnEnabledAnimator) {
    // An empty source state means the transition may start from any state. Shoot is entered on its
    // trigger and left for Idle once IsShooting is false, so the flag is set to true first to hold
    // the state.
    animator_->transitions = {{"", "Shoot", {{"Shoot"}}}, {"Shoot", "Idle", {{"IsShooting", AnimatorCondition::Mode::IfNot}}}};
    animator_->SetBool("IsShooting", true);
    animator_->SetTrigger("Shoot");
    animator_->SetEnabled(false);
    engine_.RunFrame(0.02);
    EXPECT_TRUE(animator_->IsTriggerSet("Shoot"));  // a disabled animator keeps it pending
    EXPECT_EQ(animator_->CurrentState(), "");

    animator_->SetEnabled(true);
    engine_.RunFrame(0.02);
    EXPECT_FALSE(animator_->IsTriggerSet("Shoot"));
    EXPECT_EQ(animator_->CurrentState(), "Shoot");
    engine_.RunFrame(0.02);
    EXPECT_EQ(animator_->CurrentState(), "Shoot");  // consumed: the any-state transition does not fire again

    // No transition uses this trigger, yet the animation phase clears it as well, so it cannot
    // linger and fire later.
    animator_->SetTrigger("Unused");
    animator_->SetBool("IsShooting", false);
    engine_.RunFrame(0.02);
    EXPECT_FALSE(animator_->IsTriggerSet("Unused"));
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    // The record holds the parameter setters in call order; enabling the animator and reading
    // triggers leave no entry.
    EXPECT_EQ(animator_->Calls(), (Lines{"SetBool(IsShooting, true)", "SetTrigger(Shoot)", "SetTrigger(Unused)",
                                         "SetBool(IsShooting, false)"}));
}

TEST_F(AnimatorTest, ParametersKeepTheTypeTheyWereFirstSetWith) {
    engine::LogCapture capture;
    animator_->SetFloat("Blend", 0.5f);
    animator_->SetInteger("Combo", 2);
    animator_->SetBool("Blend", true);
    animator_->ResetTrigger("Combo");
    // The rejected SetBool leaves the float at 0.5, and reading that float as a bool gives false.
    // A missing integer reads as 0. Neither read logs anything, as the two expected messages both
    // come from setters.
    EXPECT_FLOAT_EQ(animator_->GetFloat("Blend"), 0.5f);
    EXPECT_FALSE(animator_->GetBool("Blend"));
    EXPECT_EQ(animator_->GetInteger("Combo"), 2);
    EXPECT_EQ(animator_->GetInteger("Missing"), 0);
    EXPECT_EQ(capture->Messages(),
              (Lines{"Animator on \"Spider\": parameter \"Blend\" is a float; SetBool ignored",
                     "Animator on \"Spider\": parameter \"Combo\" is an int; ResetTrigger ignored"}));
    // Ignored calls are recorded like the accepted ones.
    EXPECT_EQ(animator_->Calls(),
              (Lines{"SetFloat(Blend, 0.5)", "SetInteger(Combo, 2)", "SetBool(Blend, true)", "ResetTrigger(Combo)"}));
}

TEST_F(AnimatorTest, AClipEventFiresOncePerPassBetweenFrameAndLateFrameHandlers) {
    Lines lines;
    object_->AddComponent<Listener>(lines);
    // Steps of 0.25 are exact in binary, so the second frame lands exactly on the event at 0.5. It
    // fires then and must not fire again when the next step starts from that same time.
    animator_->clips = {{"Walk", 1.0f, true}};
    animator_->events = {{"Walk", 0.5f, "Step"}, {"Other", 0.0f, "Never"}};
    animator_->Play("Walk");
    engine_.RunFrame(0.25);
    engine_.RunFrame(0.25);
    EXPECT_EQ(lines, (Lines{"frame", "late", "frame", "event Step", "late"}));
    lines.clear();
    // Eight steps take the running time from 0.5 to 2.5, passing the event at 1.5 and 2.5, and
    // leave the looped time at 0.5.
    for (int i = 0; i < 8; ++i) engine_.RunFrame(0.25);  // two more passes
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event Step"), 2);
    animator_->Play("Walk");  // already playing: keeps running
    engine_.RunFrame(0.25);
    // Restarting the clip would give 0.25 here; 0.5 + 0.25 = 0.75 shows that Play left the running
    // state alone.
    EXPECT_FLOAT_EQ(animator_->StateTime(), 0.75f);
    EXPECT_EQ(animator_->FiredEvents(), (Lines{"Walk:Step", "Walk:Step", "Walk:Step"}));
}

TEST_F(AnimatorTest, AOneWayClipStopsAtItsEndAndReplaysOnlyWhenEnteredAgain) {
    Lines lines;
    object_->AddComponent<Listener>(lines);
    animator_->clips = {{"Hit", 0.5f, false}};
    animator_->events = {{"Hit", 0.0f, "Start"}, {"Hit", 0.5f, "End"}};
    animator_->Play("Hit");
    // The time goes 0.3, then 0.5 where the clip ends, then stays there. Start fires in the first
    // step, End in the second and nothing in the third.
    for (int i = 0; i < 3; ++i) animator_->Advance(0.3f);
    EXPECT_FLOAT_EQ(animator_->StateTime(), 0.5f);
    // The state is still Hit although its clip has ended, so this Play does not restart it and the
    // next step fires nothing.
    animator_->Play("Hit");
    animator_->Advance(0.3f);
    // Passing through another state makes the next Play a new entry. Time restarts at 0, so a step
    // of 0.3 fires Start again but does not reach End at 0.5.
    animator_->Play("Heal");
    animator_->Play("Hit");
    animator_->Advance(0.3f);
    EXPECT_EQ(lines, (Lines{"event Start", "event End", "event Start"}));
    EXPECT_FLOAT_EQ(animator_->ClipLength("Hit"), 0.5f);
    // Heal can be played as a state but has no clip, which is reported as a length of -1.
    EXPECT_FLOAT_EQ(animator_->ClipLength("Heal"), -1.0f);
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateEndsTheStep) {
    Lines lines;
    object_->AddComponent<Listener>(lines);
    animator_->events = {{"Attack", 0.1f, "Switch"}, {"Attack", 0.2f, "Late"}};
    animator_->Play("Attack");
    // One step of 0.3 spans both events. The first switches to Idle, so the second is dropped, and
    // the rest of the step is not passed on: Idle stays at time 0.
    animator_->Advance(0.3f);
    EXPECT_EQ(lines, (Lines{"event Switch"}));
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator_->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, AnAnimatorDestroyedByAnotherOnesEventIsSkipped) {
    Lines lines;
    auto* first = object_->AddComponent<Listener>(lines);
    animator_->events = {{"Bite", 0.0f, "Vanish"}};
    animator_->Play("Bite");
    // The second animator is created later and its event is due in the same frame. The first one's
    // event destroys it before its turn, so Step must never be logged.
    auto* other = engine::SceneObject::Create("Creature");
    auto* otherAnimator = other->AddComponent<Animator>();
    other->AddComponent<Listener>(lines);
    otherAnimator->events = {{"Walk", 0.0f, "Step"}};
    otherAnimator->Play("Walk");
    first->victim = other;
    engine_.RunFrame(0.02);
    // A second frame shows that the destroyed animator stays skipped and that Vanish does not
    // repeat.
    engine_.RunFrame(0.02);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event Vanish"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event Step"), 0);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReportedOnce) {
    engine::LogCapture capture;
    animator_->clips = {{"Run", 0.1f, true}};
    animator_->events = {{"Run", 0.05f, "FootDown"}};
    animator_->Play("Run");
    // Each step covers one full pass of the 0.1 clip, so the event fires four times while the
    // missing receiver is logged only once.
    for (int i = 0; i < 4; ++i) animator_->Advance(0.1f);
    EXPECT_EQ(animator_->FiredEvents().size(), 4u);
    EXPECT_EQ(capture->Messages(),
              (Lines{"Animator on \"Spider\": no component receives the clip event \"FootDown\""}));
}

TEST_F(AnimatorTest, TheDefaultStateIsEnteredOnWake) {
    auto* other = engine::SceneObject::Create("Bar");
    // The object is switched off before the animator is added, which leaves time to set
    // defaultState before the animator wakes.
    other->SetActive(false);
    auto* bar = other->AddComponent<Animator>();
    bar->defaultState = "Full";
    EXPECT_EQ(bar->CurrentState(), "");
    // Activation wakes the animator, and the state is entered at once without any frame being run.
    other->SetActive(true);
    EXPECT_EQ(bar->CurrentState(), "Full");
}

}  // namespace
