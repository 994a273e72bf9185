#pragma once
// An interface image: a sprite (by asset name) tinted by a colour, optionally drawn only in part (filled) and
// with a material of its own (none = the interface's default).
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

class Image : public Component {
public:
    static constexpr std::string_view kTypeName = "Image";

    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Where the fill starts; which ones apply depends on the method (sides for the linear and half-circle
    // fills, corners for the quarter circle).
    enum class FillOrigin { Bottom, Top, Left, Right, BottomLeft, TopLeft, TopRight, BottomRight };

    // Empty means no sprite.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // The drawn fraction, kept within 0..1 (not a number reads as 0).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // None means the interface's default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Whether the image can be the target of a click.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    std::string sprite_;
    Color color_ = Color::White();
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
};

}  // namespace engine
