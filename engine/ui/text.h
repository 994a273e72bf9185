#pragma once
// A text label: its text (rich-text tags kept as written), colour, and how it is set in its rectangle: the font
// size in layout units, the alignment, wrapping at the rectangle's width, and best fit (the largest size from
// the maximum down to the minimum at which the text fits the rectangle).
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Text : public Component {
public:
    static constexpr std::string_view kTypeName = "Text";

    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };
    struct BestFit {
        bool enabled = false;
        int minSize = 10;
        int maxSize = 60;
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    // Sizes below 1 are taken as 1.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    bool Wraps() const { return wraps_; }
    void SetWraps(bool wraps) { wraps_ = wraps; }
    const BestFit& GetBestFit() const { return bestFit_; }
    void SetBestFit(const BestFit& fit) { bestFit_ = fit; }

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
    int fontSize_ = 36;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool wraps_ = true;
    BestFit bestFit_{};
};

}  // namespace engine
