// The safe-area fitter: anchors from the screen's safe area when the object wakes.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "kit/lm_safe_area.h"
#include "tests/support/engine_fixture.h"

namespace {

class SafeAreaFit : public testsupport::EngineFixture {};

TEST_F(SafeAreaFit, AnchorsTheRectangleToTheSafeAreaAsFractionsOfTheScreen) {
    // The resolution and the safe area are set before Build, because the fitter reads them as it
    // wakes.
    engine::Screen& screen = engine::Screen::Current();
    screen.SetResolution(1000, 2000);
    // Position, then size, so the far corner is a sum: (50 + 900) / 1000 = 0.95 across and (100 +
    // 1700) / 2000 = 0.9 along the height. The near corner is 50 / 1000 and 100 / 2000, both 0.05.
    screen.safeArea = {50.0f, 100.0f, 900.0f, 1700.0f};
    engine::RectTransform* rect = nullptr;
    Build([&] {
        engine::SceneObject* o = engine::SceneObject::Create("Panel");
        rect = o->AddComponent<engine::RectTransform>();
        o->AddComponent<kit::SafeArea>();
    });
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.9f);
}

}  // namespace
