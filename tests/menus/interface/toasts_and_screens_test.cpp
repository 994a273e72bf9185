// Toasts: one at a time, bounce in and shrink out; a forced toast or a reset leaves no earlier animation that
// could cut the next toast short. Screens: open after their state's delay in real time, only in that state.
#include <gtest/gtest.h>

#include <string>

#include "core/flow/game_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/screen_base.h"
#include "menus/interface/screen_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using gameplay::GameStates;
using gameplay::NotificationManager;

// Each test works on one timeline: a toast takes 0.45 s to bounce in, stays for its active time
// and shrinks out in 0.15 s. The checks sit just before and just after the resulting end.
class Toasts : public testsupport::GameFixture {
protected:
    void SetUp() override {
        Build([this] {
            toasts = SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
            SceneObject* text = SceneObject::Create("Toast");
            // The text starts hidden, so a visible toast proves that the manager switched it on.
            text->SetActive(false);
            toasts->NotifText = text->AddComponent<engine::Text>();
        });
    }
    // Runs frames of 1/60 s until `seconds` have gone by since the start.
    void RunTo(double seconds) {
        while (engine::Time::GameTime() < seconds - 1e-9) Frames(1);
    }
    bool Visible() const { return toasts->NotifText->Owner()->ActiveSelf(); }
    std::string Text() const { return toasts->NotifText->GetText(); }

    NotificationManager* toasts = nullptr;
};

TEST_F(Toasts, ARequestWhileOneShowsIsDroppedAndTheToastEndsWithItsCallback) {
    int called = 0;
    toasts->ShowNotification("Cargo full", NotificationManager::kWarningColour, 2.2f, [&] { ++called; });
    RunTo(1.0);
    // The first toast is still in its active time, so this request must leave no trace: the shown
    // count stays at 1 and the end time does not move.
    toasts->ShowNoticationCargoFull();
    EXPECT_EQ(toasts->Shown().Count(), 1);
    EXPECT_TRUE(Visible());
    RunTo(2.7);  // bounce 0.45 s, active 2.2 s, shrink 0.15 s
    EXPECT_TRUE(toasts->isShowing);
    RunTo(2.9);
    EXPECT_FALSE(toasts->isShowing);
    EXPECT_FALSE(Visible());
    // The callback belongs to the end of the toast and runs once, although a second request came
    // in between.
    EXPECT_EQ(called, 1);
}

TEST_F(Toasts, AForcedToastReplacesTheOneShowingAndIsNotCutShortByItsShrink) {
    bool earlierCalled = false;
    toasts->ShowNotification("No Space", NotificationManager::kWarningColour, 2.2f, [&] { earlierCalled = true; });
    RunTo(2.5);  // the earlier toast would shrink out at 2.8 s
    toasts->ShowNotification(NotificationManager::kQuestCompleted, NotificationManager::kQuestCompletedColour,
                             NotificationManager::kQuestCompletedTime, {}, true);
    EXPECT_EQ(Text(), "Quest Completed!");
    EXPECT_EQ(toasts->NotifText->GetColor().g, 1.0f);
    // The forced toast is fully shown until 2.5 + 0.45 + 3 = 5.95 s. Still being visible at 5.5 s
    // shows that the earlier shrink, due before 2.8 s, was cancelled.
    RunTo(5.5);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(toasts->isShowing);
    // A replaced toast does not reach its end, so its callback has not run even though its time is
    // long past.
    EXPECT_FALSE(earlierCalled);
    RunTo(6.2);  // 2.5 + 0.45 + 3 + 0.15
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(toasts->isShowing);
}

TEST_F(Toasts, AResetHidesTheToastAtOnceAndTheNextToastRunsItsFullTime) {
    toasts->ShowNoticationNoSpace();
    RunTo(1.0);
    // No frame runs before the checks, so the hiding must happen inside the call, without a
    // shrink.
    toasts->Reset();
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(toasts->isShowing);
    RunTo(1.5);
    toasts->ShowNoticationCargoFull();  // would be hidden at 2.8 s by the first toast's shrink
    // The second toast starts to shrink at 1.5 + 0.45 + 2.2 = 4.15 s, so at 4.1 s it must still be
    // up.
    RunTo(4.1);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Cargo full");
    RunTo(4.4);  // 1.5 + 0.45 + 2.2 + 0.15
    EXPECT_FALSE(Visible());
}

class Screens : public testsupport::GameFixture {
protected:
    // Only Playing gets an entry in the delay table; Idle is left out on purpose to cover a state
    // without a delay.
    void BuildScreens(float playingDelay) {
        Build([&] {
            game = SceneObject::Create("GameManager")->AddComponent<gameplay::GameManager>();
            game->initGameState = GameStates::Playing;
            auto* manager = SceneObject::Create("Screens")->AddComponent<gameplay::ScreenManager>();
            manager->m_ScreenDelays.keyData = {GameStates::Playing};
            manager->m_ScreenDelays.valueData = {playingDelay};
            manager->m_ScreenDelays.OnAfterDeserialize();
            for (GameStates state : {GameStates::Playing, GameStates::Idle}) {
                SceneObject* object = SceneObject::Create("Screen");
                // Both screens start in the wrong state for Playing: its own screen closed, the
                // idle one open. The manager has to correct each of them.
                object->SetActive(state == GameStates::Idle);
                auto* screen = object->AddComponent<gameplay::ScreenBase>();
                screen->ScreenState = state;
                manager->m_Screens.push_back(screen);
            }
            // The indexes follow the order of the loop above, Playing first.
            playing = manager->m_Screens[0].Get();
            idle = manager->m_Screens[1].Get();
        });
    }
    bool Open(const gameplay::ScreenBase* screen) const { return screen->Owner()->ActiveSelf(); }

    gameplay::GameManager* game = nullptr;
    gameplay::ScreenBase* playing = nullptr;
    gameplay::ScreenBase* idle = nullptr;
};

TEST_F(Screens, AStatesScreensOpenAfterItsDelayInRealTimeAndTheOthersCloseAtOnce) {
    BuildScreens(1.5f);
    engine::Time::SetTimeScale(0);  // paused: the delay still runs
    // The idle screen is closed before the test runs a frame of its own; only opening waits.
    EXPECT_FALSE(Open(idle));
    Frames(60);
    EXPECT_FALSE(Open(playing));
    // 60 + 31 frames are about 1.52 s, one frame past the delay of 1.5 s.
    Frames(31);
    EXPECT_TRUE(Open(playing));

    game->SetGameState(GameStates::Idle);  // no delay for Idle: the next frame
    // Closing happens inside SetGameState, while the opening still needs a frame even with no
    // delay.
    EXPECT_FALSE(Open(playing));
    EXPECT_FALSE(Open(idle));
    Frames(1);
    EXPECT_TRUE(Open(idle));
}

TEST_F(Screens, APendingOpeningIsDroppedWhenItsStateWasLeftMeanwhile) {
    BuildScreens(1.5f);
    Frames(30);
    game->SetGameState(GameStates::Idle);
    // The state changes after 0.5 s and the test runs on to 2.5 s, well past the 1.5 s at which
    // the Playing screen would have opened.
    Frames(120);
    EXPECT_FALSE(Open(playing));
    EXPECT_TRUE(Open(idle));
}

}  // namespace
