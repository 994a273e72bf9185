#pragma once
// A number that floats up from where something happened (damage, healing, experience).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace gameplay {

class FloatingText : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FloatingText";

    engine::Ref<engine::Text> damageText;
    // Written before the number, e.g. "+" or "-".
    std::string sign;

    // Text = sign + amount.
    void SetDamage(const std::string& amount) {
        if (auto* text = damageText.Get()) text->SetText(sign + amount);
    }
    // Text = sign + amount + "exp".
    void SetXp(const std::string& amount) {
        if (auto* text = damageText.Get()) text->SetText(sign + amount + "exp");
    }
};

}  // namespace gameplay
