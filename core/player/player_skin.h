#pragma once
// The skin the spider wears. Keeps the list of skins, which are unlocked and which one is worn ("currentSkin",
// a position in the list); wearing one fits the spider's box collider to it, moves the silk spinneret (and
// every hanging thread) to it and pops its objects in from a tenth of their size over 0.2 s, enabling their leg
// animators at the end; every other skin's objects are hidden with their leg animators off.
//
// Each object's rest scale is taken once, the first time a skin is worn, and a new pop-in stops the one still
// running, so quick changes always end at the rest scale. The first skin is always unlocked; the worn skin is
// restored at every start. A position outside the list is refused with an error.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/player/player_skins.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class PlayerSkin : public studio::BehaviourSingleton<PlayerSkin> {
public:
    static constexpr std::string_view kTypeName = "PlayerSkin";
    static constexpr std::string_view kCurrentSkinKey = "currentSkin";
    static constexpr float kPopInScale = 0.1f;
    static constexpr float kPopInSeconds = 0.2f;

    std::vector<PlayerSkins> skins;
    int32_t currentSkin = 0;
    // Raised by the skin picker after it changed the skin.
    engine::Event<> OnSkinChange;
    engine::Ref<engine::BoxCollider> playercollider;  // found at start
    engine::Ref<engine::Rigidbody> rb;                // found at start

    void SetSkin(int32_t index);
    void UnlockSkin(int32_t skinIndex);
    std::string GetSkinSprite(int32_t index) const;
    void ActivateRb();

protected:
    void OnStart() override;

private:
    bool IsInList(int32_t index) const { return index >= 0 && static_cast<std::size_t>(index) < skins.size(); }
    void TakeRestScales();
    void StopPopIns();
    void PopIn(engine::SceneObject& object, engine::Vector3 restScale);

    std::vector<std::vector<engine::Vector3>> restScales_;
    std::vector<engine::RoutineHandle> popIns_;
};

}  // namespace gameplay
