/*
 * Walks the engine's canvases and appends quads and fans for their images, sliders and texts to a
 * draw list. Build clears the list, notes the pressed control and starts one Visit per canvas that
 * maps to the screen; Visit draws an object before its children, so later shapes lie over earlier
 * ones. Rectangles go down the tree in canvas units and are mapped to screen pixels only for
 * drawing, while alpha is multiplied on the way. The fan buffer, the canvas list and the text
 * layout are members reused from one shape to the next.
 */
#include "view/ui_draw_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_order.h"
#include "view/glyph_cache.h"

namespace view {
namespace {

using engine::Rect;

// Flat shapes sample this single point of the glyph page, so they share one texture with the text.
// Their colour comes out unchanged as long as the texel there is white.
constexpr float kWhiteU = GlyphPage::kWhiteU, kWhiteV = GlyphPage::kWhiteV;

UiColor Times(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
UiColor Times(UiColor a, UiColor b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Flat(UiDrawList& list, const Rect& r, UiColor color) {
    list.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, kWhiteU, kWhiteV, kWhiteU, kWhiteV, color, kGlyphPageTexture);
}

// The alpha of the groups on `object`, given the alpha above it.
float GroupAlpha(const engine::SceneObject& object, float above) {
    float alpha = above;
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const engine::CanvasGroup*>(component.get());
        if (!group || !group->Enabled()) continue;
        // Groups multiply: 0.5 from above and a group of 0.8 give 0.4. A group that ignores its
        // parents starts again from 1 and gives 0.8.
        alpha = (group->IgnoreParentGroups() ? 1.0f : alpha) * group->Alpha();
    }
    return alpha;
}

// Where a ray from the centre of `r` at `angle` (radians, screen y down) leaves the rectangle.
void Edge(const Rect& r, float cx, float cy, float angle, std::vector<float>& out) {
    // The nearer of the vertical and horizontal sides ends the ray; in a rectangle of 100 by 40,
    // angle 0 stops 50 to the right. A ray almost parallel to a side gets a huge distance to it
    // instead of a division by nearly zero. The point cx, cy has to be the centre of `r`.
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float tx = std::abs(dx) > 1e-6f ? (r.width * 0.5f) / std::abs(dx) : 1e9f;
    const float ty = std::abs(dy) > 1e-6f ? (r.height * 0.5f) / std::abs(dy) : 1e9f;
    const float t = std::min(tx, ty);
    out.push_back(cx + dx * t);
    out.push_back(cy + dy * t);
}

}  // namespace

// Derives a stable colour from the name, so a sprite looks the same in each frame and each run.
// The hash picks hue and saturation, and the brightness is fixed at 0.85 so that no name comes out
// dark.
UiColor UiDrawBuilder::SpriteColor(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float s = 0.55f + 0.25f * static_cast<float>((hash >> 9) % 100u) / 100.0f, v = 0.85f;
    // The usual conversion from hue, saturation and value: c is the spread between the strongest
    // and weakest channel, x the middle one, m the amount added to all three. A remainder of 90
    // gives hue 1.5, so sector 1 with green strongest and red halfway.
    const float c = v * s, x = c * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

void UiDrawBuilder::Build(UiDrawList& list) {
    const engine::Screen& screen = engine::Screen::Current();
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    list.Clear({whole.x, whole.y, whole.width, whole.height});
    const engine::PointerRouter* router = engine::PointerRouter::Find();
    // Kept for the whole build, because DrawImage compares each button with it.
    pressed_ = router ? router->PressedControl() : nullptr;
    engine::UiDrawOrder::Canvases(canvases_);
    for (const engine::Canvas* canvas : canvases_) {
        const std::optional<engine::UiGeometry::ToScreen> mapping = engine::UiGeometry::ScreenMapping(*canvas);
        // A canvas without a mapping to the screen is skipped with everything on it.
        if (!mapping) continue;
        const engine::SceneObject& root = *canvas->Owner();
        // The root's own groups are applied here, since Visit adds only those of the children.
        Visit(root, engine::UiGeometry::CanvasArea(*canvas), GroupAlpha(root, 1.0f),
              {&list, *mapping, whole, canvas->InWorld()});
    }
}

void UiDrawBuilder::Visit(const engine::SceneObject& object, const Rect& rect, float alpha, const Target& target) {
    // Nothing would show, so the walk ends here for the object and all below it.
    if (alpha <= 0.0f) return;
    const Rect at = target.mapping.Apply(rect);
    // Only the object's own drawing depends on this test. Children may reach outside their parent,
    // so they are visited even when the parent is off the screen.
    if (at.Overlaps(target.screen)) {
        if (const auto* image = object.GetComponent<engine::Image>(); image && image->Enabled())
            DrawImage(object, *image, at, alpha, *target.list);
        // The order of these three blocks is the drawing order on one object: image, then slider,
        // then text on top. Sliders of canvases in the world are left out.
        const auto* slider = object.GetComponent<engine::Slider>();
        if (slider && slider->Enabled() && !target.inWorld)
            DrawSlider(*slider, at, alpha, *target.list);
        if (const auto* text = object.GetComponent<engine::Text>(); text && text->Enabled())
            DrawText(*text, at, alpha, target.mapping.scale, *target.list);
    }
    const engine::Transform& node = object.GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const engine::SceneObject& child = node.GetChild(i)->Owner();
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        // The child's rectangle is computed from the unmapped `rect`; using `at` would apply the
        // canvas's scale again at every level.
        Visit(child, engine::UiGeometry::ChildRect(rect, child), GroupAlpha(child, alpha), target);
    }
}

void UiDrawBuilder::DrawImage(const engine::SceneObject& object, const engine::Image& image, const Rect& at,
                              float alpha, UiDrawList& list) {
    UiColor color = Times(image.GetColor(), alpha);
    const auto* button = object.GetComponent<engine::Button>();
    // A button tints only the image it names as its target, and only in colour-tint mode; other
    // images on or near it keep their colour.
    const bool tinted = button && button->TargetGraphic() == &image &&
                        button->GetTransition() == engine::Button::Transition::ColorTint;
    if (tinted) {
        // Being unclickable is tested first, so such a button looks disabled even while it is the
        // pressed control.
        if (!engine::ClickDispatcher::CanClick(*button))
            color = Times(color, {0.55f, 0.55f, 0.55f, 0.7f});
        else if (button == pressed_)
            color = Times(color, {0.7f, 0.7f, 0.7f, 1.0f});
    }
    if (image.GetType() == engine::Image::Type::Filled) {
        if (!image.Sprite().empty()) color = Times(color, SpriteColor(image.Sprite()));
        return DrawFill(image, at, color, list);
    }
    if (image.Sprite().empty()) return Flat(list, at, color);
    // Having a button makes the image a plate, which keeps even a square button from being drawn
    // as a disc.
    DrawSprite(image, at, color, button != nullptr, list);
}

// Draws the visible share of a filled image: a narrower rectangle for the linear methods, a fan
// for the radial ones.
void UiDrawBuilder::DrawFill(const engine::Image& image, const Rect& at, UiColor color, UiDrawList& list) {
    using Method = engine::Image::FillMethod;
    using Origin = engine::Image::FillOrigin;
    const float amount = image.FillAmount();
    if (amount <= 0.0f) return;
    const Origin origin = image.GetFillOrigin();
    switch (image.GetFillMethod()) {
        case Method::Horizontal: {
            // At width 200 and amount 0.25 the strip is 50 wide; from the right it starts at x +
            // 150. Origins other than Right count as left.
            const float w = at.width * amount;
            const bool fromRight = origin == Origin::Right;
            return Flat(list, {fromRight ? at.x + at.width - w : at.x, at.y, w, at.height}, color);
        }
        case Method::Vertical: {
            const float h = at.height * amount;
            // Without a top origin the fill stands on the lower edge, so y moves down by the part
            // that is empty.
            const bool fromTop = origin == Origin::Top;
            return Flat(list, {at.x, fromTop ? at.y : at.y + at.height - h, at.width, h}, color);
        }
        default: break;
    }
    // A full radial fill covers the whole rectangle, so it needs no fan.
    if (amount >= 1.0f) return Flat(list, at, color);
    // A radial fill: a fan around its centre, swept from its origin through `amount` of its full turn.
    constexpr float pi = std::numbers::pi_v<float>;
    const Method method = image.GetFillMethod();
    float cx = at.x + at.width * 0.5f, cy = at.y + at.height * 0.5f, start = 0, turn = 2 * pi;
    Rect box = at;
    if (method == Method::Radial360) {
        // Angles are measured with y pointing down, so -pi/2 is up and pi/2 is down, which is also
        // the choice for the remaining origins.
        start = origin == Origin::Top ? -pi / 2 : origin == Origin::Left ? pi : origin == Origin::Right ? 0 : pi / 2;
    } else if (method == Method::Radial180) {
        // The pivot moves to the middle of the origin's side. Each start is the angle from which a
        // clockwise half turn sweeps across the image: from Top it runs from right through down to
        // left.
        turn = pi;
        if (origin == Origin::Top) cy = at.y, start = 0;
        else if (origin == Origin::Left) cx = at.x, start = -pi / 2;
        else if (origin == Origin::Right) cx = at.x + at.width, start = pi / 2;
        else cy = at.y + at.height, start = pi;
        // Edge expects its pivot at the centre of the box, so the box is doubled around it: an
        // image of 100 by 60 gets one of 200 by 120.
        box = {cx - at.width, cy - at.height, 2 * at.width, 2 * at.height};
    } else {
        turn = pi / 2;
        const bool left = origin == Origin::BottomLeft || origin == Origin::TopLeft;
        const bool top = origin == Origin::TopLeft || origin == Origin::TopRight;
        cx = left ? at.x : at.x + at.width;
        cy = top ? at.y : at.y + at.height;
        // The quarter's pivot is a corner, and the start is again the first angle of the clockwise
        // sweep: a top-left origin runs from 0 (right) to pi/2 (down).
        start = left ? (top ? 0 : -pi / 2) : (top ? pi / 2 : pi);
        box = {cx - at.width, cy - at.height, 2 * at.width, 2 * at.height};
    }
    // Screen y points down: a clockwise sweep on screen is a growing angle.
    const float sweep = turn * amount * (image.FillClockwise() ? 1.0f : -1.0f);
    // A counter-clockwise fill begins at the other end of the turn, so that it still sweeps over
    // the image. A full circle has no other end and keeps its start.
    if (method != Method::Radial360 && !image.FillClockwise()) start += turn;
    fan_.clear();
    fan_.push_back(cx);
    fan_.push_back(cy);
    // One step covers at most about 5 degrees, so a quarter turn takes around 18 steps; tiny
    // amounts still get 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 36))));
    for (int i = 0; i <= steps; ++i) Edge(box, cx, cy, start + sweep * static_cast<float>(i) / steps, fan_);
    // The far points of the half and quarter fans are clipped to the image's own rectangle.
    for (std::size_t i = 2; i < fan_.size(); i += 2) {
        fan_[i] = std::clamp(fan_[i], at.x, at.x + at.width);
        fan_[i + 1] = std::clamp(fan_[i + 1], at.y, at.y + at.height);
    }
    list.AddFan(fan_.data(), static_cast<int>(fan_.size() / 2), kWhiteU, kWhiteV, color, kGlyphPageTexture);
}

void UiDrawBuilder::DrawSprite(const engine::Image& image, const Rect& at, UiColor color, bool plate,
                               UiDrawList& list) {
    const std::string& name = image.Sprite();
    const UiColor shade = Times(color, SpriteColor(name));
    const float side = std::min(at.width, at.height);
    // Neither side may reach 1.35 times the other: 100 by 80 becomes a disc of diameter 80, while
    // 100 by 70 stays a rectangle.
    const bool square = !plate && at.width < at.height * 1.35f && at.height < at.width * 1.35f;
    if (square) {
        constexpr int kPoints = 40;
        fan_.clear();
        const float cx = at.x + at.width * 0.5f, cy = at.y + at.height * 0.5f, r = side * 0.5f;
        for (int i = 0; i < kPoints; ++i) {
            // The points lie on the rim only. A circle is convex, so the fan can start from its
            // first rim point and needs no centre.
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
            fan_.push_back(cx + r * std::cos(a));
            fan_.push_back(cy + r * std::sin(a));
        }
        list.AddFan(fan_.data(), kPoints, kWhiteU, kWhiteV, shade, kGlyphPageTexture);
    } else {
        Flat(list, at, shade);
    }
    // The letter marks icons and small plates; a large panel keeps its flat colour.
    if (!glyphs_ || name.empty() || side < 6.0f || side > 160.0f) return;
    // Names start with their kind ("icon_gems"): the letter is the first one after it.
    std::string_view mark = name;
    // The longer "icon" has to come before "ico", which would also match and leave an n as the
    // first letter. For "icon_gems" the prefix and the underscore go, and the mark is G. The size
    // test keeps at least one character.
    for (std::string_view prefix : {"icon", "Icon", "ico"})
        if (mark.size() > prefix.size() && mark.starts_with(prefix)) {
            mark.remove_prefix(prefix.size());
            break;
        }
    while (mark.size() > 1 && !std::isalnum(static_cast<unsigned char>(mark.front()))) mark.remove_prefix(1);
    // The second element ends the string, because the array is passed on as text. The cast to
    // unsigned char is needed since toupper is undefined for negative values.
    char letter[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(mark.front()))), 0};
    TextLayout::Style style;
    style.fontSize = side * (square ? 0.55f : 0.45f);
    style.wraps = false;
    style.color = {1, 1, 1, 0.85f * color.a};
    // On a disc the letter is centred; on a plate its box sits at the left end, as wide as the
    // shorter side.
    const Rect box = square ? Rect{at.x + (at.width - side) * 0.5f, at.y + (at.height - side) * 0.5f, side, side}
                            : Rect{at.x, at.y, side, at.height};
    layout_.Draw(letter, box, style, *glyphs_, list);
}

void UiDrawBuilder::DrawSlider(const engine::Slider& slider, const Rect& at, float alpha, UiDrawList& list) {
    Flat(list, at, {0.05f, 0.05f, 0.08f, 0.65f * alpha});
    // The border is 15 percent of the height but at most 4 pixels. A bar of 200 by 20 gets 3, and
    // at value 0.5 its filled part is 97 wide, half of the 194 inside.
    const float inset = std::min(at.height * 0.15f, 4.0f);
    const Rect inner{at.x + inset, at.y + inset, (at.width - 2 * inset) * slider.NormalizedValue(), at.height - 2 * inset};
    Flat(list, inner, {0.35f, 0.85f, 0.35f, alpha});
}

void UiDrawBuilder::DrawText(const engine::Text& text, const Rect& at, float alpha, float scale, UiDrawList& list) {
    if (!glyphs_ || text.GetText().empty()) return;
    TextLayout::Style style;
    // Font sizes are in canvas units and TextLayout works in pixels: size 24 at scale 1.5 is set
    // at 36. The best-fit limits are scaled the same way, so the search runs in the unit of `at`.
    style.fontSize = static_cast<float>(text.FontSize()) * scale;
    style.alignment = text.GetAlignment();
    style.wraps = text.Wraps();
    style.bestFit = text.GetBestFit().enabled;
    style.minSize = static_cast<float>(text.GetBestFit().minSize) * scale;
    style.maxSize = static_cast<float>(text.GetBestFit().maxSize) * scale;
    style.color = Times(text.GetColor(), alpha);
    layout_.Draw(text.GetText(), at, style, *glyphs_, list);
}

}  // namespace view
