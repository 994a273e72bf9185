#pragma once
// Draws a polyline through its positions, with widths and colours blended from start to end.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "LineRenderer";

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero points or drops the last ones; a negative count is taken as 0.
    void SetPositionCount(int count);
    // An index outside 0..count-1 is logged as an error and changes nothing (reads give zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    // Positions are world positions, else local to the object's node.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Joins the last point back to the first.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

private:
    bool CheckIndex(int index, const char* operation) const;

    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
