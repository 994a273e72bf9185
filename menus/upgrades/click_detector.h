#pragma once
// Sits on a purchase button: a tap on the button while it is disabled opens the exchange popup for the
// currency that is lacking, so the player can get it. Off (canClick false) while a purchase animation runs.
#include <string_view>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"

namespace gameplay {

class ClickDetector : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ClickDetector";

    ResourceType ressourceNeeded = ResourceType::Gems;
    bool canClick = true;

    // A pointer tap on the button: opens the popup when the detector is on and the button disabled.
    void OnPointerClick();
    // Opens the exchange popup on the section of `ressourceNeeded`; currencies without one open nothing.
    void TriggerAction();

protected:
    void OnStart() override;
};

}  // namespace gameplay
