#pragma once
// A light: kind, colour, intensity and range; lights while enabled on an active object.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    static constexpr std::string_view kTypeName = "Light";
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Reach of a point or spot light, in world units.
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace engine
