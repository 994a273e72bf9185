#pragma once
// One button of the skin picker: the skin's picture, a lock while the skin is locked (the button's canvas
// group is then not interactable) and a tick on the skin in use. A tap wears the skin, punches the button and
// tells the picker to redraw.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace gameplay {

class ProfileSelection : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProfileSelection";
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr int kPunchVibrato = 10;
    static constexpr float kPunchElasticity = 1.0f;

    engine::Ref<engine::Image> m_ProfileIcon;
    engine::Ref<engine::SceneObject> m_ProfileBg;
    engine::Ref<engine::SceneObject> m_TickMark;
    engine::Ref<engine::SceneObject> m_Lock;
    engine::Ref<engine::Button> m_IconButton;
    int32_t m_ProfileID = 0;
    bool IsSelected = false;

    void Initialize(const std::string& i_Icon, int32_t i_ProfileID);
    void onClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle punch_;
};

}  // namespace gameplay
