#pragma once
// A text label: its text (rich-text tags kept as written) and colour.
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Text : public Component {
public:
    static constexpr std::string_view kTypeName = "Text";
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
