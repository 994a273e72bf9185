#pragma once
// A power-up pick-up lying on the ground: for `timeDuration` seconds it counts down (its gauge and its text);
// when the spider touches it, its ad offer opens and it goes; when its time is up, it leaves its effect where
// it lay and goes. Its kind (damage, resources or experience, equally likely) is drawn at start.
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "library/halvex_operation.h"
#include "core/ads/ads_type.h"

namespace gameplay {

class PowerUpObject : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PowerUpObject";

    float timeDuration = 7.0f;
    engine::Ref<engine::Image> fillAmount;
    engine::Ref<engine::Text> timeLeft;
    AdsType adsType = AdsType::powerUpDamage;
    float timer = 0.0f;
    std::string ExplodePrefab = "PowerUpExplode";  // template name

    // A number tween started on the routine host, as the tween facade's Interp.
    static engine::RoutineHandle Interp(std::function<void(float)> callBack, float startValue, float endValue,
                                        float duration, float delay, studio::HalvexOperation::EaseMethod _easeMethod,
                                        std::function<void()> onComplete);

    // The pick-ups lying in the world of the current run (enabled ones, in the order they came).
    static const std::vector<engine::Ref<PowerUpObject>>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void Expire();

    engine::RoutineHandle countdown_;
    engine::RoutineHandle gauge_;
    bool gone_ = false;
};

}  // namespace gameplay
