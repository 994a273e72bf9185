/*
 * Follows one asynchronous scene load from request to activation. While activation is held back,
 * the old scene stays in place and nothing of the new one exists; once it is allowed, the switch
 * happens at the end of the next frame.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "tests/engine/core/recorder.h"

using engine::Engine;
using engine::SceneObject;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

TEST(SceneManager, AsyncLoadIsHeldAtNinetyPercentUntilActivationIsAllowed) {
    Journal j;
    Engine engine;
    engine.Scenes().Register(0, "First", [] { SceneObject::Create("old"); });
    // Registering does not run the function; its objects appear only when the scene is activated.
    engine.Scenes().Register(1, "Second", [&] {
        SceneObject::Create("new")->AddComponent<Recorder>(j, "new")->recordFrames = false;
    });
    engine.Scenes().LoadSceneNow(0);

    const std::shared_ptr<engine::AsyncOperation> op = engine.Scenes().LoadSceneAsync(1);
    // Set before any frame runs, so the load cannot activate on its own.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        engine.RunFrame(0.02);
        progress.push_back(op->Progress());
    }
    // Each frame adds 0.3 up to 0.9 in the third, and the last two frames show the hold.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(engine::FindObject("old"), nullptr);
    EXPECT_EQ(engine::FindObject("new"), nullptr);
    EXPECT_EQ(j.lines, Lines{});

    op->SetAllowSceneActivation(true);
    engine.RunFrame(0.02);  // activates at the end of this frame
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(engine::FindObject("old"), nullptr);
    ASSERT_NE(engine::FindObject("new"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Second");
    // Activation wakes and enables the component, but comes too late in the frame for OnStart,
    // which runs in the next one.
    EXPECT_EQ(j.Take(), (Lines{"new:Wake", "new:Enable"}));
    engine.RunFrame(0.02);
    EXPECT_EQ(j.Take(), (Lines{"new:Start"}));
}

}  // namespace
