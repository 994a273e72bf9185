#pragma once
// The vibration toggle of the settings panel: each press flips the HapticsOn setting and shows its state.
// Its press action is attached to the button while the toggle is enabled and removed when it is disabled.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace gameplay {

class TogVib : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TogVib";

    engine::Ref<engine::Image> m_ButtonSprite;
    engine::Ref<engine::Button> m_Button;
    std::string m_OnSprite;
    std::string m_OffSprite;

    void OnButtonPress();
    void UpdateButton();

protected:
    void OnEnable() override;
    void OnStart() override { UpdateButton(); }
    void OnDisable() override;
};

}  // namespace gameplay
