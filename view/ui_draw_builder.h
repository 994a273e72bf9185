#pragma once
// Writes the interface's draw list from what the engine presents, reading only: canvases in drawing order
// (engine::UiDrawOrder), each element where engine::UiGeometry puts it on screen (canvases in the world where
// the main camera projects them), canvas groups' alpha multiplied down the tree (nothing under a group at
// alpha 0 is drawn), then per element its image, its slider (on screen canvases: the world pass draws the bars
// of canvases in the world) and its text.
//
// Images: colour and alpha; filled images by their method (horizontal, vertical, radial 90 / 180 / 360),
// origin, direction and amount. A sprite has no picture yet, so it is drawn as a flat shape in a colour taken
// from its name, a disc when square and a plate otherwise, with the name's first letter on it, so that
// currencies, skins and cards stay told apart. The target image of a colour-tint button is darkened while
// pressed and greyed while the button cannot be clicked. Sliders draw their track and their filled part.
// Texts through TextLayout with the glyphs of GlyphCache; without a font they are left out.
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/ui_geometry.h"
#include "view/text_layout.h"
#include "view/ui_draw_list.h"

namespace engine {
class Button;
class Canvas;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace view {

class GlyphCache;

class UiDrawBuilder {
public:
    // `glyphs` may be null (no text is drawn); it must outlive the builder.
    explicit UiDrawBuilder(GlyphCache* glyphs) : glyphs_(glyphs) {}

    // Clears `list` and fills it with the interface of the current engine for its screen.
    void Build(UiDrawList& list);

    // The flat colour standing for a sprite without a picture: the same name always gives the same colour.
    static UiColor SpriteColor(std::string_view name);

private:
    struct Target {
        UiDrawList* list;
        engine::UiGeometry::ToScreen mapping;
        engine::Rect screen;
        bool inWorld;  // the world pass draws the bars of canvases in the world
    };
    void Visit(const engine::SceneObject& object, const engine::Rect& rect, float alpha, const Target& target);
    void DrawImage(const engine::SceneObject& object, const engine::Image& image, const engine::Rect& at, float alpha,
                   UiDrawList& list);
    void DrawFill(const engine::Image& image, const engine::Rect& at, UiColor color, UiDrawList& list);
    void DrawSprite(const engine::Image& image, const engine::Rect& at, UiColor color, bool plate, UiDrawList& list);
    void DrawSlider(const engine::Slider& slider, const engine::Rect& at, float alpha, UiDrawList& list);
    void DrawText(const engine::Text& text, const engine::Rect& at, float alpha, float scale, UiDrawList& list);

    GlyphCache* glyphs_;
    TextLayout layout_;
    std::vector<const engine::Canvas*> canvases_;
    std::vector<float> fan_;
    const engine::Button* pressed_ = nullptr;
};

}  // namespace view
