#pragma once
// A vertical layout that grows downwards with its children: its content height is the children's heights (the
// first child, a header, left out) plus the spacing between them, never less than its content height at start;
// the rect is that plus the layout's top and bottom padding, and its top edge stays where it was.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class LayoutGroup;
class RectTransform;
}  // namespace engine

namespace gameplay {

class DynamicVerticalLayout : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DynamicVerticalLayout";

    float spacing = 10;
    engine::Ref<engine::LayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::RectTransform> layoutRectTransform;
    float initialHeight = 0;  // the content height at start: the rect's height less the padding
    float topPositionY = 0;   // the rect's top edge at start

    void ResizeLayout();

protected:
    void OnStart() override;

private:
    float Padding() const;
};

}  // namespace gameplay
