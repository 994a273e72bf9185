#pragma once
// A slider or bar: a value clamped between a minimum and a maximum.
#include <algorithm>

#include "engine/core/component.h"

namespace engine {

class Slider : public Component {
public:
    static constexpr std::string_view kTypeName = "Slider";
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    float Value() const { return value_; }
    void SetMinValue(float v) {
        min_ = v;
        SetValue(value_);
    }
    void SetMaxValue(float v) {
        max_ = v;
        SetValue(value_);
    }
    void SetValue(float v) { value_ = std::clamp(v, min_, std::max(min_, max_)); }
    // The value as a fraction of the range.
    float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace engine
