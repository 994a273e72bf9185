/*
 * Builds small UI scenes and reads back the vertices that UiDrawBuilder writes for them. As an
 * image is four vertices, the colour at every fourth one tells which image was drawn at that place
 * in the order. The scene comes first and the list after it; a later change to the scene shows
 * once the list is built again.
 */
#include "view/ui_draw_builder.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_scene.h"

using engine::SceneObject;

namespace {

// Without glyphs: only shapes, so each image is one quad of four vertices.
class UiDrawBuilderTest : public enginetest::UiScene {
protected:
    void SetUp() override { engine::Screen::Current().SetResolution(100, 100); }
    // Anchors from (0,0) to (1,1) with no size delta stretch the image over its whole parent, so a
    // press in the middle of the screen lands on it.
    static engine::Image* Full(const char* name, SceneObject* parent, engine::Color color) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = object->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    // Quad 2 starts at vertex 8. at() throws when the quad is absent, which fails the test instead
    // of reading past the end.
    view::UiColor FirstColorOf(std::size_t quad) const { return list_.Vertices().at(quad * 4).color; }
    // Build has to start the list afresh, since the button test reads quad 0 again after each
    // rebuild.
    void BuildList() { view::UiDrawBuilder(nullptr).Build(list_); }

    view::UiDrawList list_;
};

TEST_F(UiDrawBuilderTest, DrawsCanvasesBySortingOrderAndParentsBeforeChildren) {
    Build([] {
        // Top is created first but sorts last, so creation order alone would put Blue in front of
        // Red and Green in the list.
        SceneObject* top = SceneObject::Create("Top");
        top->AddComponent<engine::Canvas>()->SetSortingOrder(5);
        Full("Blue", top, {0, 0, 1, 1});
        SceneObject* bottom = SceneObject::Create("Bottom");
        bottom->AddComponent<engine::Canvas>();
        Full("Green", Full("Red", bottom, {1, 0, 0, 1})->Owner(), {0, 1, 0, 1});
    });
    BuildList();
    ASSERT_EQ(12u, list_.Vertices().size());
    EXPECT_EQ(1.0f, FirstColorOf(0).r);
    EXPECT_EQ(1.0f, FirstColorOf(1).g);
    EXPECT_EQ(1.0f, FirstColorOf(2).b);
    // The three quads share one command, even across two canvases.
    EXPECT_EQ(1u, list_.Commands().size());
}

TEST_F(UiDrawBuilderTest, TintsAButtonPressedAndNotInteractable) {
    engine::Button* button = nullptr;
    auto& input = engine_.AddSystem(std::make_unique<engine::InputSystem>());
    engine_.AddSystem(std::make_unique<engine::PointerRouter>());
    Build([&] {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // White, so that the vertex colour shows the button's tint by itself.
        engine::Image* image = Full("Button", canvas, {1, 1, 1, 1});
        button = image->Owner()->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
    });
    BuildList();
    const float normal = FirstColorOf(0).r;
    input.PressPointer({50, 50});  // the middle, from either corner
    // The press is handled during a frame, so the list is built after it.
    Frame();
    BuildList();
    const float pressed = FirstColorOf(0).r;
    input.ReleasePointer();
    Frame();
    button->SetInteractable(false);
    // No frame runs after SetInteractable: the disabled tint has to show at the very next build.
    BuildList();
    const view::UiColor disabled = FirstColorOf(0);
    EXPECT_EQ(1.0f, normal);
    EXPECT_LT(pressed, normal);
    EXPECT_LT(disabled.r, normal);
    EXPECT_LT(disabled.a, 1.0f);
}

TEST(UiDrawBuilderSprites, AnUnknownSpriteKeepsOneColourOfItsOwn) {
    const view::UiColor gems = view::UiDrawBuilder::SpriteColor("Gems");
    const view::UiColor again = view::UiDrawBuilder::SpriteColor("Gems");
    const view::UiColor meat = view::UiDrawBuilder::SpriteColor("Meat");
    EXPECT_EQ(gems.r, again.r);
    EXPECT_EQ(gems.g, again.g);
    // The differences of the three channels are summed, so the two colours may be close in one
    // channel if they part in another.
    EXPECT_GT(std::abs(gems.r - meat.r) + std::abs(gems.g - meat.g) + std::abs(gems.b - meat.b), 0.1f);
}

}  // namespace
