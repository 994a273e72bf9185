/*
 * Switches the spider between its skins and carries the choice across sessions through the
 * preferences. OnStart reads the stored position, falls back to 0 when it does not fit the list,
 * and hands it to SetSkin, where UnlockSkin also ends. SetSkin measures the rest scales, stops
 * running pop-ins, stores the position, then walks the list, hiding the other skins and starting a
 * pop-in for the objects of the chosen one. That order matters, because PopIn overwrites the very
 * scales that TakeRestScales reads.
 */
#include "core/player/player_skin.h"

#include <string>

#include "core/player/silk_controller.h"
#include "engine/animation/leg_animator.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"

namespace gameplay {

bool PlayerSkins::isUnlock() const { return engine::Preferences::Current().GetInt(UnlockedKey(), 0) == 1; }

void PlayerSkins::SetUnlock(bool unlocked) const { engine::Preferences::Current().SetInt(UnlockedKey(), unlocked ? 1 : 0); }

void PlayerSkin::OnStart() {
    currentSkin = engine::Preferences::Current().GetInt(kCurrentSkinKey, 0);
    if (!skins.empty()) skins.front().SetUnlock(true);
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!playercollider) playercollider = GetComponent<engine::BoxCollider>();
    if (!IsInList(currentSkin)) currentSkin = 0;
    if (!skins.empty()) SetSkin(currentSkin);
}

// One scale is kept per object, with 1,1,1 for a null reference, so that position k means the same
// in restScales_[i] and in skinObjects. If the list of skins has grown, scales already taken are
// kept, because those objects may be part-way through a pop-in.
void PlayerSkin::TakeRestScales() {
    if (restScales_.size() == skins.size()) return;
    restScales_.resize(skins.size());
    for (std::size_t i = 0; i < skins.size(); ++i) {
        std::vector<engine::Vector3>& scales = restScales_[i];
        for (std::size_t k = scales.size(); k < skins[i].skinObjects.size(); ++k) {
            engine::SceneObject* object = skins[i].skinObjects[k].Get();
            scales.push_back(object ? object->GetTransform().LocalScale() : engine::Vector3{1, 1, 1});
        }
    }
}

void PlayerSkin::StopPopIns() {
    for (engine::RoutineHandle& handle : popIns_) studio::RoutineHost::StopOne(handle);
    popIns_.clear();
}

void PlayerSkin::PopIn(engine::SceneObject& object, engine::Vector3 restScale) {
    object.GetTransform().SetLocalScale({kPopInScale, kPopInScale, kPopInScale});
    object.SetActive(true);
    engine::Ref<engine::SceneObject> target(&object);
    // The callback looks the object up again through its Ref, so one that is gone by the end of
    // the pop-in is skipped. The handle is kept so that StopPopIns can end this scaling before
    // another one writes to the same object.
    popIns_.push_back(studio::HalvexTools::Scale(object.GetTransform(), restScale, kPopInSeconds, 0, {}, [target] {
        if (engine::SceneObject* shown = target.Get())
            if (auto* legs = shown->GetComponent<engine::LegAnimator>()) legs->SetEnabled(true);
    }));
}

// Accepts any position in the list without asking isUnlock, so the caller decides whether the skin
// may be worn.
void PlayerSkin::SetSkin(int32_t index) {
    if (!IsInList(index)) {
        engine::Log::Error("PlayerSkin: no skin at position " + std::to_string(index) + "; the skin is not changed.");
        return;
    }
    TakeRestScales();
    StopPopIns();
    currentSkin = index;
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(kCurrentSkinKey, index);
    prefs.Save();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        PlayerSkins& skin = skins[i];
        if (static_cast<int32_t>(i) != index) {
            for (const auto& ref : skin.skinObjects)
                if (engine::SceneObject* object = ref.Get()) {
                    if (auto* legs = object->GetComponent<engine::LegAnimator>()) legs->SetEnabled(false);
                    object->SetActive(false);
                }
            continue;
        }
        if (engine::BoxCollider* box = playercollider.Get()) {
            box->SetSize(skin.ColliderSize);
            box->SetCenter(skin.ColliderCenter);
        }
        if (engine::SceneObject* spinneret = skin.silkSpawner.Get())
            if (SilkController* silk = SilkController::Instance()) silk->ChangeSilkSpawner(spinneret->GetTransform());
        for (std::size_t k = 0; k < skin.skinObjects.size(); ++k)
            if (engine::SceneObject* object = skin.skinObjects[k].Get()) PopIn(*object, restScales_[i][k]);
    }
}

void PlayerSkin::UnlockSkin(int32_t skinIndex) {
    if (!IsInList(skinIndex)) {
        engine::Log::Error("PlayerSkin: no skin at position " + std::to_string(skinIndex) + " to unlock.");
        return;
    }
    // The flag is set first, so that the Save inside SetSkin comes after it.
    skins[static_cast<std::size_t>(skinIndex)].SetUnlock(true);
    SetSkin(skinIndex);
}

std::string PlayerSkin::GetSkinSprite(int32_t index) const {
    return IsInList(index) ? skins[static_cast<std::size_t>(index)].skinSprite : std::string();
}

void PlayerSkin::ActivateRb() {
    if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(false);
}

}  // namespace gameplay
