/*
 * Keeps the picker's buttons and large picture in step with the current skin and runs the screen's
 * fades. OnEnable subscribes to skin changes, starts the fade in and draws once; a later skin
 * change leads back to initialize. Closing first blocks input on the canvas group, then fades out,
 * and the end of that fade asks UIManager to deactivate the screen.
 */
#include "menus/skins/profile_selection_panel.h"

#include "core/player/player_skin.h"
#include "engine/storage/preferences.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "menus/interface/ui_manager.h"
#include "menus/skins/profile_selection.h"

namespace gameplay {

// The reference set on the panel wins and the singleton is the fallback; the result can still be
// null.
PlayerSkin* ProfileSelectionPanel::Skins() const {
    if (PlayerSkin* skins = playerSkinManager.Get()) return skins;
    return PlayerSkin::InstanceOrNull();
}

void ProfileSelectionPanel::OnEnable() {
    if (engine::Button* close = m_CloseButton.Get()) close->OnClick().AddListener([this] { OnCloseClicked(); });
    if (PlayerSkin* skins = Skins()) skinChange_ = skins->OnSkinChange.Subscribe([this] { initialize(); });
    if (engine::CanvasGroup* group = m_MainCanvasGroup.Get()) {
        group->SetInteractable(true);
        // Fade starts from the present alpha, so a screen left opaque would show no fade in
        // without this reset.
        group->SetAlpha(0);
    }
    Fade(1, {});
    initialize();
}

void ProfileSelectionPanel::OnDisable() {
    skinChange_ = {};
    if (engine::Button* close = m_CloseButton.Get()) close->OnClick().RemoveAllListeners();
}

// Starting from the current alpha means that closing at 0.5 during the fade in runs from 0.5 to 0,
// still over kFadeSeconds. With no canvas group the completion runs at once, so the screen can
// still close.
void ProfileSelectionPanel::Fade(float to, std::function<void()> onComplete) {
    engine::CanvasGroup* group = m_MainCanvasGroup.Get();
    if (fade_) studio::RoutineHost::StopOne(fade_);
    fade_ = {};
    if (!group) {
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<engine::CanvasGroup> target(group);
    fade_ = studio::HalvexTools::Interp(
        [target](float alpha) {
            if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(alpha);
        },
        group->Alpha(), to, kFadeSeconds, 0, {}, std::move(onComplete));
}

void ProfileSelectionPanel::initialize() {
    PlayerSkin* skins = Skins();
    if (!skins) return;
    // A stored index that matches no skin leaves the large picture as it was and unticks the
    // buttons redrawn below.
    const int32_t current = engine::Preferences::Current().GetInt(PlayerSkin::kCurrentSkinKey, 0);
    for (std::size_t k = 0; k < skins->skins.size(); ++k) {
        const std::string& sprite = skins->skins[k].skinSprite;
        const bool selected = static_cast<int32_t>(k) == current;
        if (selected)
            if (engine::Image* icon = m_MainProfileIcon.Get()) icon->SetSprite(sprite);
        // The large picture is already set above, so a skin without a button can still appear
        // there.
        if (k >= m_AllProfiles.size()) continue;
        if (ProfileSelection* button = m_AllProfiles[k].Get()) {
            button->IsSelected = selected;
            button->Initialize(sprite, static_cast<int32_t>(k));
        }
    }
}

void ProfileSelectionPanel::OnCloseClicked() {
    if (engine::CanvasGroup* group = m_MainCanvasGroup.Get()) group->SetInteractable(false);
    engine::Ref<engine::SceneObject> screen(Owner());
    Fade(0, [screen] {
        if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateScreen(screen.Get(), false);
    });
}

}  // namespace gameplay
