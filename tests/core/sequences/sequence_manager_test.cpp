// Sequence chains on the manual clock: the camera rig flies from focus to focus and back to the spider, the
// HUD and joystick hide and return, captions and continue buttons show, and callers see the finished flag. A
// chain that replaces another leaves no half-faded panel and no listener of the stopped chain behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/haptics.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "core/sequences/camera_manager.h"
#include "core/sequences/sequence_manager.h"
#include "tests/support/spider_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using gameplay::CameraManager;
using gameplay::Sequence;
using gameplay::SequenceChain;
using gameplay::SequenceManager;

// One scene for all chain tests: a spider the rig follows, a panel with caption and button, and
// the objects a chain hides. The tests drive it through PlaySequence and read the results from
// these objects, not from the inside of the manager.
class Sequences : public spidertest::SpiderFixture {
protected:
    void SetUp() override {
        Build([this] {
            AddGameManager();
            AddFloor(-20, 20);
            spider = AddSpider({0, 0.5f, 0})->Owner();
            stick = AddJoystick();
            stickGroup = stick->Owner()->AddComponent<engine::CanvasGroup>();

            SceneObject* holder = SceneObject::Create("Rig");
            rig = SceneObject::Create("CameraManager")->AddComponent<CameraManager>();
            // The rig gets just a holder and a game camera: these tests look at where its root is,
            // what it targets and how far it zooms, and use no presets.
            rig->m_Holder = holder;
            rig->GameCamera = SceneObject::Create("GameCamera", holder);
            rig->Target = spider;
            // The tour checks that smoothness 5 and zoom 10 are back once the camera has returned,
            // so these are the values a chain has to restore.
            rig->m_Smoothness = 5;
            rig->zoomOut = 10;

            sequences = SceneObject::Create("Sequences")->AddComponent<SequenceManager>();
            SceneObject* panel = SceneObject::Create("Panel");
            sequences->sequencerPanel = panel->AddComponent<engine::CanvasGroup>();
            // Hidden at the start, so the first chain has to fade the panel in from 0.
            sequences->sequencerPanel->SetAlpha(0);
            sequences->UIText = SceneObject::Create("Caption", panel)->AddComponent<engine::Text>();
            sequences->continueButton = SceneObject::Create("Continue", panel)->AddComponent<engine::Button>();
            sequences->canvasJoystick = stickGroup;
            sequences->joystick = stick;
            hud = SceneObject::Create("Hud");
            sequences->UIToHide = {hud};
            cargo = SceneObject::Create("Cargo");
            sequences->cargo = cargo;
            SceneObject* notif = SceneObject::Create("Notif");
            notifGroup = notif->AddComponent<engine::CanvasGroup>();
            sequences->Notif = notif;

            pointA = SceneObject::Create("PointA");
            // Both points lie well outside the 3 m the tests accept as arrival (12 m and 15 m from
            // the origin), so RigOn cannot hold before the camera has really flown.
            pointA->GetTransform().SetPosition({12, 0, 0});
            pointB = SceneObject::Create("PointB");
            pointB->GetTransform().SetPosition({0, 0, 15});
        });
        // The scene runs one step before a test touches it, so chains start in a running game with
        // the rig already following the spider.
        Steps(1);
    }

    static Sequence Timed(SceneObject* focus, const std::string& text, float seconds) {
        Sequence step;
        step.focusTarget = focus;
        step.UiText = text;
        step.sequenceDuration = seconds;
        return step;
    }
    // The duration of 0 makes the button the only thing that can hold the step: if the flag were
    // ignored, the step would be over at once.
    static Sequence WithButton(SceneObject* focus, const std::string& text) {
        Sequence step = Timed(focus, text, 0);
        step.ContinueWithButton = true;
        return step;
    }
    // Chains are added after the scene is built and found later by name. The zoom of 10 is the
    // rig's own, so a test that passes none sees no zoom change from the chain.
    void AddChain(const std::string& name, std::vector<Sequence> steps, float zoomOut = 10) {
        SequenceChain chain;
        chain.ChainName = name;
        chain.CameraZoomOut = zoomOut;
        for (Sequence& step : steps) chain.Sequences->push_back(std::move(step));
        sequences->Chains.push_back(chain);
    }
    bool RigOn(const SceneObject* object, float within) const {
        return Vector3::Distance(rig->m_Holder->GetTransform().Position(), object->GetTransform().Position()) < within;
    }
    // Physics steps until `done` holds, at most `seconds`; whether it came to hold.
    template <typename Done>
    bool StepUntil(Done done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more after the last step. A limit of 5 s gives 250 steps.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // Asks the dispatcher instead of the button itself, so the answer is whether a press would get
    // through at this moment.
    bool Clickable() const { return engine::ClickDispatcher::CanClick(*sequences->continueButton.Get()); }

    SceneObject* spider = nullptr;
    engine::Joystick* stick = nullptr;
    engine::CanvasGroup* stickGroup = nullptr;
    engine::CanvasGroup* notifGroup = nullptr;
    CameraManager* rig = nullptr;
    SequenceManager* sequences = nullptr;
    SceneObject* hud = nullptr;
    SceneObject* cargo = nullptr;
    SceneObject* pointA = nullptr;
    SceneObject* pointB = nullptr;
};

TEST_F(Sequences, TwoFocusesWithACaptionAndAContinueButtonThenTheCameraFliesBackToTheSpider) {
    Sequence second = Timed(pointB, "And over there", 1.0f);
    second.OverrideChainCameraZoom = true;
    second.CameraZoomOut = 20;
    // The first step has neither focus nor caption: PlaySequence writes its own arguments into it.
    // The chain's zoom of 14 counts for that step, while the second overrides it with 20.
    AddChain("Tour", {WithButton(nullptr, ""), second}, 14);
    stick->SetAxes(1, 0);

    // The result says whether the sequence is already finished, so a chain that really starts
    // returns false. The expectations that follow run before any step: all of this must happen
    // inside the call.
    EXPECT_FALSE(sequences->PlaySequence("Tour", &pointA->GetTransform(), "Look here"));
    // The spider stops, the joystick and HUD go, the toasts turn invisible, the camera heads for the first focus.
    EXPECT_EQ(stick->RawAxes().SqrMagnitude(), 0.0f);
    EXPECT_EQ(spider->GetComponent<gameplay::NewSpiderController>()->MovementSpeed, 0.0f);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(cargo->ActiveSelf());
    EXPECT_EQ(stickGroup->Alpha(), 0.0f);
    EXPECT_FALSE(stickGroup->Interactable());
    EXPECT_EQ(notifGroup->Alpha(), 0.0f);
    EXPECT_EQ(rig->Target.Get(), pointA);
    EXPECT_EQ(rig->zoomOut, 14.0f);
    EXPECT_EQ(sequences->UIText->GetText(), "Look here");

    // The caption waits for its button however long it takes.
    ASSERT_TRUE(StepUntil([&] { return RigOn(pointA, 3); }, 5));
    // 6 s of waiting, far beyond the step's duration of 0, show that time alone does not end it.
    Steps(300);
    EXPECT_FALSE(sequences->IsSequenceFinished());
    EXPECT_TRUE(RigOn(pointA, 0.1f));
    EXPECT_EQ(sequences->sequencerPanel->Alpha(), 1.0f);
    ASSERT_TRUE(Clickable());
    // Cleared just before the press, so the count of 1 belongs to this press and not to anything
    // earlier.
    engine::Haptics::Clear();
    ASSERT_TRUE(engine::ClickDispatcher::Click(*sequences->continueButton.Get()));
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPreset::HeavyImpact), 1u);
    // The chain's listener goes with the press itself, not with the next frame, so a quick second
    // press cannot reach it.
    EXPECT_EQ(sequences->continueButton->OnClick().ListenerCount(), 0u);

    // Finished from the press until the chain moves on in the next frame; then the second focus, with its
    // own zoom, for one second.
    Steps(1);
    EXPECT_TRUE(sequences->IsSequenceFinished());
    Steps(1);
    EXPECT_EQ(rig->Target.Get(), pointB);
    EXPECT_EQ(rig->zoomOut, 20.0f);
    EXPECT_EQ(sequences->UIText->GetText(), "And over there");
    EXPECT_FALSE(sequences->IsSequenceFinished());
    // Taken once the second focus is set, so the measured second leaves out the flight to the
    // first one. The tolerance of 0.05 s is two and a half steps.
    const double secondStarted = engine::Time::GameTime();
    ASSERT_TRUE(StepUntil([&] { return sequences->IsSequenceFinished(); }, 2));
    EXPECT_NEAR(engine::Time::GameTime() - secondStarted, 1.0, 0.05);

    // Finished while the camera is still on its way back: joystick and HUD at once, the cargo once it is back.
    EXPECT_EQ(notifGroup->Alpha(), 1.0f);
    Steps(1);
    EXPECT_EQ(rig->Target.Get(), spider);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_EQ(stickGroup->Alpha(), 1.0f);
    EXPECT_TRUE(stickGroup->Interactable());
    EXPECT_GT(spider->GetComponent<gameplay::NewSpiderController>()->MovementSpeed, 0.0f);
    EXPECT_FALSE(cargo->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return cargo->ActiveSelf(); }, 5));
    EXPECT_TRUE(RigOn(spider, 1));
    // The cargo's return marks the end of the way back; by then the overrides of 14 and 20 must be
    // gone too.
    EXPECT_EQ(rig->m_Smoothness, 5.0f);
    EXPECT_EQ(rig->zoomOut, 10.0f);
    // 0.3 s, enough for the 0.2 s fade-out of the panel.
    Steps(15);
    EXPECT_EQ(sequences->sequencerPanel->Alpha(), 0.0f);
}

TEST_F(Sequences, AChainStartedWhileThePanelFadesOutFadesItBackInAndItsButtonCanBePressed) {
    AddChain("Short", {Timed(pointA, "Quick", 0.1f)});
    AddChain("Ask", {WithButton(nullptr, "")});
    sequences->PlaySequence("Short", &pointA->GetTransform(), "Quick");
    ASSERT_TRUE(StepUntil([&] { return sequences->IsSequenceFinished(); }, 1));
    Steps(5);  // half-way through the 0.2 s fade-out
    const float caught = sequences->sequencerPanel->Alpha();
    // Asserted, because the rest means nothing unless the panel is caught between its two ends.
    ASSERT_GT(caught, 0.0f);
    ASSERT_LT(caught, 1.0f);

    sequences->PlaySequence("Ask", &pointB->GetTransform(), "Press on");
    // Checked before any step: the panel takes input from the call on, although it is still partly
    // transparent.
    EXPECT_TRUE(sequences->sequencerPanel->Interactable());
    Steps(1);
    EXPECT_GE(sequences->sequencerPanel->Alpha(), caught);  // from where it stood, not from 0
    ASSERT_TRUE(StepUntil([&] { return RigOn(pointB, 3); }, 5));
    Steps(20);
    EXPECT_EQ(sequences->sequencerPanel->Alpha(), 1.0f);
    ASSERT_TRUE(Clickable());
    engine::ClickDispatcher::Click(*sequences->continueButton.Get());
    Steps(1);
    EXPECT_TRUE(sequences->IsSequenceFinished());
}

TEST_F(Sequences, AStoppedChainLeavesNoListenerOnTheContinueButton) {
    AddChain("Ask", {WithButton(nullptr, "")});
    AddChain("Long", {Timed(pointB, "Wait", 30)});
    int others = 0;
    // A listener the manager does not own. With it in place, a chain that cleared the whole event
    // would be told apart from one that removes just its own.
    sequences->continueButton->OnClick().AddListener([&] { ++others; });
    sequences->PlaySequence("Ask", &pointA->GetTransform(), "Press on");
    Steps(2);
    // The test's listener and the one of the waiting chain.
    ASSERT_EQ(sequences->continueButton->OnClick().ListenerCount(), 2u);

    sequences->PlaySequence("Long", &pointB->GetTransform(), "Wait");
    // The replacement drops the stopped chain's listener at once. Were it left, the press below
    // could finish the long step 30 s early.
    EXPECT_EQ(sequences->continueButton->OnClick().ListenerCount(), 1u);
    // A press now is the other listener's alone: the long step goes on.
    sequences->continueButton->OnClick().Invoke();
    Steps(2);
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(sequences->IsSequenceFinished());
    EXPECT_EQ(sequences->UIText->GetText(), "Wait");
}

TEST_F(Sequences, WhatAPlayWritesIntoTheFirstStepStaysForLaterPlays) {
    AddChain("Tutorial", {Timed(nullptr, "", 0.5f)});
    // The last argument asks for the button and is stored in the step's ContinueWithButton,
    // although the step was added as a timed one.
    sequences->PlaySequenceTutorial("Tutorial", &pointA->GetTransform(), "First", true);
    // A reference to the step the manager keeps, not a copy, so it shows what the next play
    // writes.
    const Sequence& first = sequences->Chains.front().Sequences->front();
    EXPECT_TRUE(first.ContinueWithButton);
    sequences->PlaySequence("Tutorial", &pointB->GetTransform(), "Second");
    EXPECT_EQ(first.UiText, "Second");
    EXPECT_EQ(first.focusTarget.Get(), pointB);
    EXPECT_TRUE(first.ContinueWithButton);  // still waits for its button
    // 1.2 s, more than twice the 0.5 s duration: the step is held by the flag the tutorial play
    // left behind, not by its time.
    Steps(60);
    EXPECT_FALSE(sequences->IsSequenceFinished());
}

TEST_F(Sequences, AnUnknownChainPlaysNothingAndCountsAsFinished) {
    AddChain("Tour", {Timed(pointA, "", 1)});
    // The two calls differ for an unknown name: this one leaves the finished flag as it was, while
    // PlaySequence returns true so that a caller waiting for the end is not held up.
    sequences->PlaySequenceTutorial("Nothing", &pointA->GetTransform(), "", true);
    EXPECT_FALSE(sequences->IsSequenceFinished());  // unknown tutorial chains do nothing at all
    EXPECT_TRUE(sequences->PlaySequence("Nothing", &pointA->GetTransform(), "Text"));
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_EQ(rig->Target.Get(), spider);
}

TEST_F(Sequences, AStepWaitingForAButtonItsPanelLacksStaysForItsDurationInstead) {
    Sequence step = WithButton(pointA, "No button");
    // WithButton gives 0, so a real duration is set here to fall back on.
    step.sequenceDuration = 0.5f;
    AddChain("Broken", {step});
    // Destroyed immediately, so the button is already gone when the chain starts and looks for it.
    SceneObject::DestroyImmediate(sequences->continueButton->Owner());
    sequences->PlaySequence("Broken", &pointA->GetTransform(), "No button");
    EXPECT_TRUE(StepUntil([&] { return sequences->IsSequenceFinished(); }, 1));
}

}  // namespace
