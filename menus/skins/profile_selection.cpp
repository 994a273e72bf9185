/*
 * Shows one skin of the player's list and puts it on when tapped. Initialize stores the id and
 * sets the look from the unlock flag; onClick tests that flag again, punches the background, sets
 * the skin and raises OnSkinChange. The click listener is attached from OnEnable to OnDisable.
 */
#include "menus/skins/profile_selection.h"

#include "core/player/player_skin.h"
#include "engine/audio/haptics.h"
#include "engine/ui/canvas_group.h"
#include "library/punch_scale.h"
#include "library/routine_host.h"
#include "menus/interface/haptic_manager.h"

namespace gameplay {

namespace {

void SetUnitScale(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* o = object.Get()) o->GetTransform().SetLocalScale({1, 1, 1});
}

// Without a PlayerSkin, or with an id outside the list, the skin counts as locked: with 5 skins,
// both -1 and 5 give false.
bool IsUnlocked(int32_t id) {
    PlayerSkin* skins = PlayerSkin::InstanceOrNull();
    return skins && id >= 0 && static_cast<std::size_t>(id) < skins->skins.size() &&
           skins->skins[static_cast<std::size_t>(id)].isUnlock();
}

}  // namespace

void ProfileSelection::OnEnable() {
    if (engine::Button* button = m_IconButton.Get()) button->OnClick().AddListener([this] { onClick(); });
    SetUnitScale(m_ProfileBg);
}

void ProfileSelection::OnDisable() {
    if (engine::Button* button = m_IconButton.Get()) button->OnClick().RemoveAllListeners();
}

void ProfileSelection::Initialize(const std::string& i_Icon, int32_t i_ProfileID) {
    const bool unlocked = IsUnlocked(i_ProfileID);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(unlocked);
    if (engine::SceneObject* lock = m_Lock.Get()) lock->SetActive(!unlocked);
    if (engine::Image* icon = m_ProfileIcon.Get()) icon->SetSprite(i_Icon);
    m_ProfileID = i_ProfileID;
    // IsSelected is read, not set, here, so the caller assigns it before calling Initialize.
    if (engine::SceneObject* tick = m_TickMark.Get()) tick->SetActive(IsSelected);
}

void ProfileSelection::onClick() {
    // A locked skin's button is not interactable; a call from elsewhere is ignored the same way.
    if (!IsUnlocked(m_ProfileID)) return;
    // A punch still running is stopped and the scale put back to 1, so quick taps do not build on
    // a half-finished punch.
    if (punch_) studio::RoutineHost::StopOne(punch_);
    SetUnitScale(m_ProfileBg);
    if (engine::SceneObject* bg = m_ProfileBg.Get()) {
        engine::Ref<engine::SceneObject> target(bg);
        punch_ = studio::PunchScale::Start(bg->GetTransform(), {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato,
                                           kPunchElasticity, [target] { SetUnitScale(target); });
    }
    PlayerSkin* skins = PlayerSkin::Instance();
    if (!skins) return;
    // The skin is set before the event is raised, so listeners run after the change.
    skins->SetSkin(m_ProfileID);
    HapticManager::Haptic(engine::HapticPreset::Selection);
    skins->OnSkinChange.Raise();
}

}  // namespace gameplay
