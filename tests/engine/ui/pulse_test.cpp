/*
 * Steps a pulse through fixed frames of a sixtieth of a second and reads the object's scale after
 * each stretch. With a period of one second, 30 frames are half a swing and 60 a whole one, so the
 * expected scales follow from the frame counts.
 */
#include "engine/ui/pulse.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

class PulseTest : public enginetest::UiScene {
protected:
    engine::Pulse* Make(float period) {
        engine::Pulse* pulse = nullptr;
        Build([&] {
            engine::SceneObject* button = engine::SceneObject::Create("Button");
            // A rest scale other than 1 shows that the pulse multiplies the object's own scale:
            // the top is 2 times 1.1, or 2.2.
            button->GetTransform().SetLocalScale({2, 2, 2});
            pulse = button->AddComponent<engine::Pulse>();
            pulse->period = period;
        });
        return pulse;
    }
    static float ScaleX(engine::Pulse* pulse) { return pulse->GetTransform().LocalScale().x; }
};

TEST_F(PulseTest, PlaysAroundItsRestScalePausesWhereItIsAndRewindsToRest) {
    engine::Pulse* pulse = Make(1.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(ScaleX(pulse), 2.0f);  // not playing yet
    pulse->Play();
    for (int i = 0; i < 30; ++i) Frame();  // half a period: the top of the swing
    EXPECT_NEAR(ScaleX(pulse), 2.2f, 1e-3f);
    pulse->Pause();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(ScaleX(pulse), 2.2f, 1e-3f);
    // Rewind restores the scale at once, with no frame in between, and the next Play starts a full
    // swing from rest.
    pulse->Rewind();
    EXPECT_FLOAT_EQ(ScaleX(pulse), 2.0f);
    pulse->Play();
    for (int i = 0; i < 60; ++i) Frame();  // a whole period: back at rest
    EXPECT_NEAR(ScaleX(pulse), 2.0f, 1e-3f);
}

// A period of 0 must not lead to a division that spoils the scale, so even a playing pulse stays
// at rest.
TEST_F(PulseTest, AZeroPeriodMakesNoPulse) {
    engine::Pulse* pulse = Make(0.0f);
    pulse->Play();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(ScaleX(pulse), 2.0f);
}

}  // namespace
