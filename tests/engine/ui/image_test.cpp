/*
 * Checks that an image's fill amount is clamped to the range 0 to 1 when it is set.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/scene_object.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

class ImageTest : public enginetest::UiScene {};

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    engine::Image* image = nullptr;
    Build([&] { image = engine::SceneObject::Create("Bar")->AddComponent<engine::Image>(); });
    // NaN compares false with both limits, so a clamp made of plain comparisons can let it
    // through. Here it must become 0.
    const struct {
        float given;
        float kept;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->FillAmount(), c.kept) << "given " << c.given;
    }
}

}  // namespace
