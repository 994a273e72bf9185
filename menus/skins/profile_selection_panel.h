#pragma once
// The skin picker screen: one button per skin of the player's skin list and a large picture of the skin in
// use. It keeps no state: every redraw (initialize) reads the stored "currentSkin" and the unlock flags, and
// it redraws whenever the skin changes while it is shown. It fades in when shown and out before it closes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace gameplay {

class PlayerSkin;
class ProfileSelection;

class ProfileSelectionPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProfileSelectionPanel";
    static constexpr float kFadeSeconds = 0.4f;

    std::vector<engine::Ref<ProfileSelection>> m_AllProfiles;
    engine::Ref<engine::Image> m_MainProfileIcon;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::CanvasGroup> m_MainCanvasGroup;
    engine::Ref<PlayerSkin> playerSkinManager;

    void initialize();
    void OnCloseClicked();
    void OnInputFieldChanged(const std::string& /*text*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayerSkin* Skins() const;
    void Fade(float to, std::function<void()> onComplete);

    engine::Subscription skinChange_;
    engine::RoutineHandle fade_;
};

}  // namespace gameplay
