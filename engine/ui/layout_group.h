#pragma once
// Lays out the children of an interface element in a row, a column or a grid, inside a padding and with a
// spacing between them. The arrangement itself is left to the viewer; this is its state.
#include "engine/core/component.h"

namespace engine {

class LayoutGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "LayoutGroup";

    enum class Axis { Horizontal, Vertical, Grid };
    // Insets from the element's edges, in layout units.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        bool operator==(const Padding&) const = default;
    };

    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

private:
    Axis axis_ = Axis::Vertical;
    Padding padding_;
    float spacing_ = 0.0f;
};

}  // namespace engine
