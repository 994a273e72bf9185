// Tutorial steps: each plays once per installation through the tutorial chain, remembered in its key once its
// sequence has ended; the caller learns whether a step plays at all.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"
#include "core/sequences/camera_manager.h"
#include "core/sequences/sequence_manager.h"
#include "core/sequences/tutorial_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using gameplay::TutorialManager;

// Tests steps from the call to the stored key, with a real sequence manager underneath. Time is
// counted in frames of 1/60 s.
class TutorialSteps : public testsupport::GameFixture {
protected:
    void SetUp() override {
        Build([this] {
            SceneObject* holder = SceneObject::Create("Rig");
            auto* rig = SceneObject::Create("CameraManager")->AddComponent<gameplay::CameraManager>();
            rig->m_Holder = holder;
            rig->m_Smoothness = 1000;  // on target at once

            sequences = SceneObject::Create("Sequences")->AddComponent<gameplay::SequenceManager>();
            SceneObject* panel = SceneObject::Create("Panel");
            sequences->sequencerPanel = panel->AddComponent<engine::CanvasGroup>();
            sequences->UIText = SceneObject::Create("Caption", panel)->AddComponent<engine::Text>();
            sequences->continueButton = SceneObject::Create("Continue", panel)->AddComponent<engine::Button>();
            gameplay::SequenceChain chain;
            chain.ChainName = "Tutorial";
            gameplay::Sequence step;
            // A step without its button lasts 60 frames. The waits of 70 frames in the tests leave
            // ten for the chain to close and the key to be written.
            step.sequenceDuration = 1;
            chain.Sequences->push_back(step);
            sequences->Chains.push_back(chain);

            tutorial = SceneObject::Create("Tutorial")->AddComponent<TutorialManager>();
            ui = SceneObject::Create("UI")->AddComponent<gameplay::UIManager>();
            // Caption and target name are built from the step's name, so a test can tell from
            // either which step is on screen.
            for (const char* name : {"MainBase", "GoalSpider_level2", "GateLevel2"}) {
                gameplay::TutorialsTargets entry;
                entry.tutorialStep.name = name;
                entry.tutorialStep.Description = std::string("About ") + name;
                entry.Target = SceneObject::Create(std::string("Target") + name);
                tutorial->tutorialsTargets.push_back(entry);
            }
        });
    }
    // Counts the steps that were started, not those that ended: it already reads 1 right after a
    // play, while the step's own key is still missing.
    int Started() { return Prefs().GetInt("TutorialStep", 0); }

    gameplay::SequenceManager* sequences = nullptr;
    TutorialManager* tutorial = nullptr;
    gameplay::UIManager* ui = nullptr;
};

TEST_F(TutorialSteps, AStepPlaysOnceAndIsRememberedWhenItsSequenceEnds) {
    int finished = 0;
    EXPECT_TRUE(tutorial->PlayTutorialStep("MainBase", [&] { ++finished; }));
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(sequences->UIText->GetText(), "About MainBase");
    EXPECT_EQ(sequences->Chains.front().Sequences->front().focusTarget->Name(), "TargetMainBase");
    // Half of the 1 s sequence. A key written at the start instead of the end would already be
    // there.
    Frames(30);
    EXPECT_FALSE(Prefs().HasKey("Tutorial_MainBase"));
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Prefs().GetInt("Tutorial_MainBase"), 1);

    // Played: nothing plays, nothing is counted, the action is not called, and the caller hears so.
    EXPECT_FALSE(tutorial->PlayTutorialStep("MainBase", [&] { ++finished; }));
    EXPECT_FALSE(tutorial->PlayTutorialStep("NoSuchStep", [&] { ++finished; }));
    Frames(120);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Started(), 1);

    // Remembered across a restart.
    Prefs().Save();
    ReopenPreferences();
    // Called without an action, which is optional.
    EXPECT_FALSE(tutorial->PlayTutorialStep("MainBase"));
}

TEST_F(TutorialSteps, ASecondStepReplacesTheFirstOnScreenAndBothEndTogether) {
    std::string order;
    tutorial->PlayTutorialStep("MainBase", [&] { order += "M"; });
    // The first step has 50 frames to go when the second takes over the shared chain and starts it
    // again at its full second.
    Frames(10);
    tutorial->PlayTutorialStep("GoalSpider_level2", [&] { order += "G"; });
    EXPECT_EQ(sequences->UIText->GetText(), "About GoalSpider_level2");
    Frames(70);
    // The first step's end is tied to the finished flag, which the second resets. Both waits
    // therefore end on the same flag, in the order they were started, and both keys are written
    // although the first step was cut short.
    EXPECT_EQ(order, "MG");
    EXPECT_EQ(Prefs().GetInt("Tutorial_MainBase"), 1);
    EXPECT_EQ(Prefs().GetInt("Tutorial_GoalSpider_level2"), 1);
    EXPECT_EQ(Started(), 2);
}

TEST_F(TutorialSteps, AStepWithItsButtonWaitsForThePress) {
    tutorial->tutorialsTargets.front().tutorialStep.useButton = true;
    tutorial->PlayTutorialStep("MainBase");
    // 10 s, ten times the duration: with its button the step does not end by time.
    Frames(600);
    EXPECT_FALSE(Prefs().HasKey("Tutorial_MainBase"));
    ASSERT_TRUE(engine::ClickDispatcher::Click(*sequences->continueButton.Get()));
    // The press only raises the finished flag; a few frames are needed until the waiting step sees
    // it and writes its key.
    Frames(3);
    EXPECT_EQ(Prefs().GetInt("Tutorial_MainBase"), 1);
}

TEST_F(TutorialSteps, ClosingTheUpgradeMenuAfterTheUpgradeHintPlaysTheGateStepOnce) {
    ui->ActivatePlayerUpgrade(false);
    // A full second, twice the delay used further down, so a step that was merely late would be
    // noticed.
    Frames(60);
    EXPECT_FALSE(Prefs().HasKey("Tutorial_GateLevel2"));  // the hint has not been shown yet

    Prefs().SetInt("ButtonUpgradeTuto", 1);
    ui->ActivatePlayerUpgrade(false);
    Frames(20);  // 0.33 s: not yet
    EXPECT_EQ(Started(), 0);
    // 30 frames or 0.5 s in total: the step starts between 0.33 s and 0.5 s after the menu closes.
    Frames(10);
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(sequences->UIText->GetText(), "About GateLevel2");
    Frames(70);
    EXPECT_EQ(Prefs().GetInt("Tutorial_GateLevel2"), 1);
    // The hint key is still set, so it is the gate step's own key that keeps the counter at 1.
    ui->ActivatePlayerUpgrade(false);
    Frames(60);
    EXPECT_EQ(Started(), 1);
}

}  // namespace
