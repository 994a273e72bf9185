#pragma once
// The currency popup: opened where the player lacks a currency, it shows the exchange section of that
// currency (PopUpIAPType) with its exchange cards computed from the shop's progress as it stands, and a
// refusal button that closes it.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "core/design/pop_up_iap_type.h"

namespace gameplay {

class ExchangeCard;

class PopUpIAP : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopUpIAP";
    static constexpr std::size_t kSectionCount = 9;

    std::vector<engine::Ref<ExchangeCard>> exchangeCards;
    // The sections in the order of PopUpIAPType.
    std::array<engine::Ref<engine::SceneObject>, kSectionCount> sections;
    engine::Ref<engine::Button> NoThanks;

    void UpdateData(PopUpIAPType type);
};

}  // namespace gameplay
