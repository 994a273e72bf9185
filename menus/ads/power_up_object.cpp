/*
 * Runs a ground pick-up from its random draw to its end by touch or by timeout. OnStart starts two
 * tweens of equal length on the shared routine host, one feeding the timer text and one the gauge.
 * The gauge's completion calls Expire, while the player's touch opens the ad offer. Both endings
 * go through `gone_`, so whichever comes first wins, and OnDestroy stops the tweens still held.
 */
#include "menus/ads/power_up_object.h"

#include "core/props/one_shot_effect.h"
#include "core/world/layers.h"
#include "engine/physics/collider.h"
#include "engine/core/enabled_registry.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/math/random.h"
#include "engine/text/number_format.h"
#include "library/interpolation.h"
#include "library/routine_host.h"
#include "core/ads/ads_manager.h"

namespace gameplay {

const std::vector<engine::Ref<PowerUpObject>>& PowerUpObject::Live() {
    return engine::EnabledRegistry<PowerUpObject>::Live();
}

void PowerUpObject::OnEnable() { engine::EnabledRegistry<PowerUpObject>::Add(*this); }

void PowerUpObject::OnDisable() { engine::EnabledRegistry<PowerUpObject>::Remove(*this); }

// Starts the tween on the routine host, not on a pick-up, so it does not end with the object that
// asked for it. The caller must keep the handle to stop it.
engine::RoutineHandle PowerUpObject::Interp(std::function<void(float)> callBack, float startValue, float endValue,
                                            float duration, float delay,
                                            studio::HalvexOperation::EaseMethod _easeMethod,
                                            std::function<void()> onComplete) {
    studio::Interpolation action(startValue, endValue, duration, delay, std::move(callBack), std::move(_easeMethod),
                                 std::move(onComplete));
    return studio::RoutineHost::Instance()->StartRoutine(action.Execute());
}

void PowerUpObject::OnStart() {
    // Adds the drawn offset to powerUpDamage, so the three power-up values must stay consecutive
    // in AdsType with damage first. Offset 0 gives damage, offset 1 the value after it.
    adsType = static_cast<AdsType>(static_cast<int32_t>(AdsType::powerUpDamage) + engine::Random::Default().Range(0, 3));
    // Gives the text the full time, 7 seconds by default, before the countdown first writes the
    // timer.
    timer = timeDuration;
    // The tweens run on the host, so their callbacks look the pick-up up again at each call and do
    // nothing once it is gone.
    engine::Ref<PowerUpObject> self(this);
    countdown_ = Interp(
        [self](float value) {
            if (PowerUpObject* pickUp = self.Get()) pickUp->timer = value;
        },
        timeDuration, 0.0f, timeDuration, 0, {}, {});
    // Runs from 1 to 0 over the same seconds as the countdown. This tween alone carries the
    // completion, so expiry happens once.
    gauge_ = Interp(
        [self](float value) {
            if (PowerUpObject* pickUp = self.Get())
                if (engine::Image* fill = pickUp->fillAmount.Get()) fill->SetFillAmount(value);
        },
        1.0f, 0.0f, timeDuration, 0, {}, [self] {
            if (PowerUpObject* pickUp = self.Get()) pickUp->Expire();
        });
}

void PowerUpObject::OnFrame() {
    if (engine::Text* text = timeLeft.Get()) text->SetText(engine::NumberFormat::Format(timer, "f1") + "s");
}

void PowerUpObject::OnTriggerEnter(engine::Collider& other) {
    if (gone_ || !other.Owner()->CompareTag(Tags::Player)) return;
    // Set before the offer opens, so that a further trigger or the gauge's end cannot finish the
    // same pick-up twice.
    gone_ = true;
    if (AdsManager* ads = AdsManager::InstanceOrNull()) ads->PowerUpAds(adsType);
    engine::SceneObject::Destroy(Owner());
}

// Does nothing after a touch: the pick-up then goes without its effect.
void PowerUpObject::Expire() {
    if (gone_) return;
    gone_ = true;
    gauge_ = {};  // ending now: it is not stopped from inside its own completion
    OneShotEffect::Spawn(ExplodePrefab, GetTransform().Position());  // removed once it has played
    engine::SceneObject::Destroy(Owner());
}

void PowerUpObject::OnDestroy() {
    // Only this pick-up's own tweens stop; every other tween runs on.
    if (countdown_) studio::RoutineHost::StopOne(countdown_);
    // Expire has already emptied this handle when the time ran out, so the gauge is stopped here
    // only when the pick-up ends earlier.
    if (gauge_) studio::RoutineHost::StopOne(gauge_);
    countdown_ = {};
    gauge_ = {};
}

}  // namespace gameplay
