/*
 * Tests the boot loader, which loads the main scene in the background, shows its progress and
 * holds the switch back until the kit reports or a time limit passes. The tests step frames and
 * watch the active scene, and they count how often the main scene is built to catch a double load.
 */
#include "core/flow/halvex_analytics.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "kit/lm_core.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;
using namespace kit;

using engine::SceneObject;

namespace {

class BootLoader : public testsupport::GameFixture {
protected:
    HalvexAnalytics* loader = nullptr;
    engine::Text* text = nullptr;
    int mainBuilds = 0;

    void Boot(bool withKit) {
        // The builder counts its runs, so a second load would show even if the active scene looked
        // right.
        Eng().Scenes().Register(1, "Main", [this] { ++mainBuilds; SceneObject::Create("main object"); });
        Build([this, withKit] {
            SceneObject* o = SceneObject::Create("Loader");
            loader = o->AddComponent<HalvexAnalytics>();
            text = o->AddComponent<engine::Text>();
            loader->loadingText = text;
            loader->loadingSlider = o->AddComponent<engine::Slider>();
            // Without this component nothing reports to the loader, so only the time limit can
            // release it.
            if (withKit) SceneObject::Create("Kit")->AddComponent<LMCore>();
        });
    }
    bool MainActive() { return Eng().Scenes().ActiveScene()->BuildIndex() == 1; }
};

TEST_F(BootLoader, WaitsAtFullPercentageUntilTheKitReportsOrTenSecondsPass) {
    engine::LogCapture capture;
    Boot(false);
    Frames(10);
    EXPECT_EQ(text->GetText(), "Loading: 100%");
    EXPECT_FALSE(MainActive());
    Frames(60 * 10 - 20);  // 9.83 s of waiting
    EXPECT_FALSE(MainActive());
    // Frames so far are 10 + 580 = 590, or 9.83 s at sixty a second; 12 more make 602, just over
    // 10 s.
    Frames(12);
    EXPECT_TRUE(MainActive());
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_TRUE(capture->ContainsPrefix("Loading Time : 10.0"));
    ASSERT_TRUE(HalvexAnalytics::InstanceOrNull());  // kept across the load
}

TEST_F(BootLoader, ActivatesAsSoonAsTheKitHasReported) {
    Boot(true);
    Frames(6);
    EXPECT_TRUE(loader->KitInitialized());
    EXPECT_TRUE(MainActive());
    EXPECT_LT(loader->WaitingTime(), 0.2f);
}

TEST_F(BootLoader, InitializeNeverStartsASecondLoad) {
    Boot(false);
    Frames(1);
    // The load is kept to compare its identity later: the same handle means that no new load
    // replaced it.
    auto pending = loader->PendingLoad();
    ASSERT_TRUE(pending);
    EXPECT_FALSE(pending->AllowSceneActivation());
    loader->Initialize();  // loadScene is set: allows the pending load, starts none
    EXPECT_EQ(loader->PendingLoad(), pending);
    Frames(4);
    EXPECT_TRUE(MainActive());
    EXPECT_EQ(mainBuilds, 1);
    // Extra frames give a wrongly started second load time to finish and be counted.
    Frames(3);
    EXPECT_EQ(mainBuilds, 1);
}

}  // namespace
