// The world on screen: a small scene drawn through its camera and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "tests/support/game_fixture.h"
#include "tests/view/offscreen_window.h"
#include "view/game_view.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using viewtest::kHeight;
using viewtest::kWidth;

// Alpha 1 keeps the box in the renderer's opaque pass; below 0.999 it would be blended.
constexpr Color kBoxColor{0.85f, 0.25f, 0.55f, 1.0f};
constexpr Color kThreadColor{0.2f, 0.4f, 1.0f, 1.0f};

// Fixture with one camera and one box. Tests change the scene after SetUp, call Draw to render and
// capture it, then may call At for more points of the same picture.
class WorldPixels : public testsupport::GameFixture {
protected:
    void SetUp() override {
        // GameView's constructor makes GL objects, so a null window has to end SetUp before that
        // line is reached.
        ASSERT_NE(viewtest::Window(), nullptr);
        // The same size serves the projection in At, the viewport and the capture; if they
        // differed, a projected point would name the wrong pixel.
        engine::Screen::Current().SetResolution(kWidth, kHeight);
        view_ = std::make_unique<view::GameView>();
        Build([this] {
            SceneObject* eye = SceneObject::Create("Eye");
            eye->SetTag(std::string(engine::Camera::kMainCameraTag));
            camera_ = eye->AddComponent<engine::Camera>();
            box_ = SceneObject::Create("Box");
            box_->GetTransform().SetPosition({0.6f, -0.4f, 6.0f});
            box_->GetTransform().SetRotation(engine::Quaternion::Euler(20, 30, 0));
            box_->AddComponent<engine::MeshFilter>()->SetMeshName("Cube");
            box_->AddComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(kBoxColor);
        });
        Frames(1);
    }
    // Renders the scene as it stands now, keeps the picture in image_ and returns the pixel where
    // `world` lands.
    viewtest::Pixel Draw(Vector3 world) {
        view_->Draw(Eng(), kWidth, kHeight);
        image_ = view_->Capture(kWidth, kHeight);
        return At(world);
    }
    viewtest::Pixel At(Vector3 world) const {
        const Vector3 s = camera_->WorldToScreenPoint(world);
        EXPECT_TRUE(s.x >= 0 && s.x < kWidth && s.y >= 0 && s.y < kHeight) << "off the frame";
        // Screen y counts up from the bottom and image rows count down from the top: s.y = 0.4
        // reads row kHeight - 1.
        return image_.At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }
    const view::WorldDrawList& List() const { return view_->WorldList(); }

    std::unique_ptr<view::GameView> view_;
    engine::Camera* camera_ = nullptr;
    SceneObject* box_ = nullptr;
    // Empty until the first Draw; At reads it without rendering, so a scene change needs another
    // Draw to show.
    view::RgbaImage image_;
};

TEST_F(WorldPixels, ABoxCoversThePixelOfItsProjectedCentreInItsMaterialsColourAndNoPixelFarOutside) {
    const viewtest::Pixel centre = Draw(box_->GetTransform().Position());
    EXPECT_TRUE(viewtest::ShowsColor(centre, kBoxColor)) << viewtest::Describe(centre);
    // Both points share the box's depth and lie about 3.6 and 2.5 units from its centre.
    for (const Vector3 far : {Vector3(-1.5f, 2.5f, 6.0f), Vector3(1.4f, -2.8f, 6.0f)}) {
        const viewtest::Pixel outside = At(far);
        EXPECT_TRUE(viewtest::IsColor(outside, List().skyColor)) << viewtest::Describe(outside);
    }
}

TEST_F(WorldPixels, ABoxBeyondTheEndOfLinearFogTakesTheFogsColour) {
    engine::RenderSettings& settings = Eng().Services().Get<engine::RenderSettings>();
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = {0.1f, 0.9f, 0.2f, 1.0f};
    settings.fogStartDistance = 0.5f;
    settings.fogEndDistance = 2.0f;  // the box is six units away
    // At about six units the linear factor is (2 - 6) / (2 - 0.5) = -2.7, clamped to 0, so nothing
    // of the box's lit colour remains.
    const viewtest::Pixel centre = Draw(box_->GetTransform().Position());
    EXPECT_TRUE(viewtest::ShowsColor(centre, settings.fogColor)) << viewtest::Describe(centre);
}

TEST_F(WorldPixels, AnInactiveObjectOrADisabledRendererLeavesTheBackground) {
    box_->SetActive(false);
    viewtest::Pixel centre = Draw(box_->GetTransform().Position());
    EXPECT_TRUE(viewtest::IsColor(centre, List().skyColor)) << viewtest::Describe(centre);
    // Active again, so the disabled renderer alone can account for the missing box.
    box_->SetActive(true);
    box_->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    centre = Draw(box_->GetTransform().Position());
    EXPECT_TRUE(viewtest::IsColor(centre, List().skyColor)) << viewtest::Describe(centre);
}

TEST_F(WorldPixels, ALineRenderersThreadIsDrawnBetweenItsPointsAndNowhereElse) {
    box_->SetActive(false);
    const Vector3 from{-0.8f, 1.0f, 5.0f};
    const Vector3 to{0.8f, 1.8f, 5.0f};
    auto* line = SceneObject::Create("Thread")->AddComponent<engine::LineRenderer>();
    line->SetPositions({from, to});
    line->SetStartWidth(0.15f);
    line->SetEndWidth(0.15f);
    line->SetStartColor(kThreadColor);
    line->SetEndColor(kThreadColor);
    for (const float t : {0.2f, 0.5f, 0.8f}) {
        // The stream shader applies no light, so the thread's own colour is expected back; at t =
        // 0.5 the sample is (0, 1.4, 5).
        const viewtest::Pixel on = Draw(from + (to - from) * t);
        EXPECT_TRUE(viewtest::IsColor(on, kThreadColor, 12)) << t << ": " << viewtest::Describe(on);
    }
    // Beyond its ends and beside it: the background.
    for (const Vector3 off : {from + (from - to) * 0.3f, to + (to - from) * 0.3f, (from + to) * 0.5f + Vector3(0, 0.6f, 0)}) {
        // The samples past the ends are (-1.28, 0.76, 5) and (1.28, 2.04, 5); the third sits 0.6
        // above the middle, well outside the half width of 0.075.
        const viewtest::Pixel pixel = At(off);
        EXPECT_TRUE(viewtest::IsColor(pixel, List().skyColor)) << viewtest::Describe(pixel);
    }
}

}  // namespace
