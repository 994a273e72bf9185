/*
 * Each frame tries its answers in a fixed order and stops at the first that applies: reward popup,
 * ad popup, gift chest, pick-up. An open ad popup ends the frame even when nothing in it is
 * pressed, so no chest is tapped and no walking is done behind it. The press timer is shared by
 * the chest and the popup and grows every frame, while the popup's own timer restarts whenever it
 * is hidden.
 */
#include "game/autopilot_ads.h"

#include <limits>

#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "game/ads_interface.h"
#include "game/autopilot.h"
#include "game/menu_interface.h"
#include "game/screen_reading.h"
#include "menus/ads/power_up_object.h"

namespace game {
// The joystick is dropped so that it is looked up again in the new scene; the four counters carry
// on across scenes.
void AdOfferPilot::OnSceneLoaded(engine::Scene& /*scene*/) {
    joystick_.Reset();
    popupSeconds_ = 0;
    sincePress_ = 0;
}

void AdOfferPilot::OnInput() {
    const float dt = engine::Time::DeltaTime();
    sincePress_ += dt;
    if (CanClick(MenuInterface::kRewardCollectPath)) {
        engine::ClickDispatcher::Click(MenuInterface::kRewardCollectPath);
        return;
    }
    if (HandlePopup(dt)) return;
    if (CanClick(AdsInterface::kGiftButtonPath) && engine::ClickDispatcher::Click(AdsInterface::kGiftButtonPath)) {
        ++chests_;
        sincePress_ = 0;
        return;
    }
    WalkToPickUp();
}

bool AdOfferPilot::HandlePopup(float dt) {
    if (!Shown(AdsInterface::kPopupPath)) {
        popupSeconds_ = 0;
        return false;
    }
    popupSeconds_ += dt;
    // This wait comes before the give-up check, so the popup can close later than giveUpSeconds.
    if (sincePress_ < pressEverySeconds) return true;
    if (popupSeconds_ >= giveUpSeconds) {
        // The timer restarts even when the click fails, which spaces out the retries; only a click
        // that went through is counted.
        if (engine::ClickDispatcher::Click(AdsInterface::kClosePath)) ++givenUp_;
        sincePress_ = 0;
        return true;
    }
    if (CanClick(AdsInterface::kWatchPath)) {
        if (engine::ClickDispatcher::Click(AdsInterface::kWatchPath)) ++videos_;
        // The video takes a while: the popup closes at its reward, or stays for another try.
        sincePress_ = -4.0f;
    } else if (CanClick(AdsInterface::kSkipItPath)) {
        if (engine::ClickDispatcher::Click(AdsInterface::kSkipItPath)) ++tickets_;
        sincePress_ = 0;
    }
    return true;
}

void AdOfferPilot::WalkToPickUp() {
    if (gameplay::PowerUpObject::Live().empty()) return;
    engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    if (!spider) return;
    if (!joystick_) joystick_ = engine::FindObjectOfType<engine::Joystick>();
    engine::Joystick* stick = joystick_.Get();
    if (!stick) return;
    const engine::Vector3 at = spider->GetTransform().Position();
    const gameplay::PowerUpObject* nearest = nullptr;
    // Starting from the reach itself makes one comparison do both jobs: a pick-up at 14 or farther
    // is never chosen, and of the nearer ones the closest wins. Height is ignored in the distance.
    float best = pickUpReach;
    for (const engine::Ref<gameplay::PowerUpObject>& pickUp : gameplay::PowerUpObject::Live()) {
        engine::Vector3 d = pickUp->GetTransform().Position() - at;
        d.y = 0;
        const float distance = d.Magnitude();
        if (distance < best) {
            best = distance;
            nearest = pickUp.Get();
        }
    }
    if (!nearest) return;
    const engine::Camera* camera = engine::Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0.0f;
    const engine::Vector2 axes = Autopilot::AxesFor(nearest->GetTransform().Position() - at, yaw, 1.0f);
    stick->SetAxes(axes.x, axes.y);
}

}  // namespace game
