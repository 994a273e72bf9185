#pragma once
// What an element asks of the layout group that arranges it: to be left out, or its preferred size
// (negative = no preference).
#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Component {
public:
    static constexpr std::string_view kTypeName = "LayoutElement";

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
};

}  // namespace engine
