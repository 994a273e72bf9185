/*
 * Sets line positions inside and outside the current count and checks that a bad index changes
 * nothing and is logged with the object's name.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

using engine::Vector3;

namespace {

TEST(LineRenderer, PositionOutsideTheCountIsRefusedWithAnError) {
    engine::Engine engine;
    engine::LineRenderer* line = nullptr;
    engine.Scenes().Register(0, "Test", [&] {
        line = engine::SceneObject::Create("Silk")->AddComponent<engine::LineRenderer>();
    });
    engine.Scenes().LoadSceneNow(0);
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});

    engine::LogCapture capture;
    // With a count of 2 the valid indices are 0 and 1, so this is the first index past the end.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_TRUE(capture->Contains(
        "LineRenderer.SetPosition: index 2 is outside the 2 positions of 'Silk'; set the position count first"));
    EXPECT_EQ(line->GetPosition(5), Vector3(0, 0, 0));

    // A negative count is taken as zero.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->PositionCount(), 0);
}

}  // namespace
