#include "view/sdl_window.h"

#include <gtest/gtest.h>

#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "tests/view/offscreen_window.h"

namespace {

TEST(SdlWindow, TellsTheEngineItsSizeAndWhatDrawsIt) {
    view::SdlWindow* window = viewtest::Window();
    ASSERT_NE(window, nullptr);
    engine::Screen screen;
    window->DescribeScreen(screen);
    EXPECT_EQ(screen.width, viewtest::kWidth);
    EXPECT_EQ(screen.height, viewtest::kHeight);
    EXPECT_EQ(screen.safeArea.width, static_cast<float>(viewtest::kWidth));
    EXPECT_EQ(screen.orientation, engine::ScreenOrientation::Portrait);
    engine::GraphicsDevice device;
    window->DescribeDevice(device);
    EXPECT_FALSE(device.name.empty());
}

}  // namespace
