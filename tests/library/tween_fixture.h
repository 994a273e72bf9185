#pragma once
// Tween tests run at 50 frames per second on the manual clock, in a scene with one node to animate.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"

namespace testsupport {

class TweenFixture : public EngineFixture {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        Build([this] { node_ = engine::SceneObject::Create("node"); });
        Step();  // so that the frame delta read by a tween's first step is one frame
    }
    void Step(int n = 1) { Frames(n, kFrame); }
    engine::SceneObject& NodeObject() { return *node_; }
    engine::Transform& Node() { return node_->GetTransform(); }

private:
    engine::SceneObject* node_ = nullptr;
};

}  // namespace testsupport
