/*
 * Checks that calls made without their preconditions end the process with an "engine misuse"
 * message, using death tests that match its text.
 */
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace {

class Loose : public engine::Component {};

TEST(CheckDeathTest, MisuseStopsWithAMessageThatSaysWhatToDo) {
    // The first death check needs no engine to be current, so it has to come before the Engine
    // below.
    ASSERT_EQ(engine::Engine::CurrentOrNull(), nullptr);
    EXPECT_DEATH(engine::Engine::Current(), "engine misuse: no engine is current: create an Engine");
    engine::Engine engine;
    Loose loose;  // made outside SceneObject::AddComponent
    EXPECT_DEATH(loose.GetTransform(), "engine misuse: the component has no owner");
}

}  // namespace
