#pragma once
// Rewarded ads and what they grant, as far as they go: it holds the power-up factors (which stay at 1) and
// notes the last power-up spawn and the number of spawns and gift-chest checks asked for; it shows no ad, chest
// or pick-up.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "menus/ads/power_up_factors.h"
#include "library/behaviour_singleton.h"
#include "library/request_record.h"

namespace gameplay {

class AdsManager : public studio::BehaviourSingleton<AdsManager> {
public:
    static constexpr std::string_view kTypeName = "AdsManager";

    // The running engine's power-up factors.
    static PowerUpFactors& PowerUps();

    struct PowerUpSpawn {
        engine::Vector3 position;
        bool isRolling = false;
    };

    // May drop a power-up pick-up where a creature died.
    void SpawnPowerUp(const engine::Vector3& position, bool isRolling) { spawns_.Add({position, isRolling}); }
    // May offer the gift chest.
    void ShowGift() { ++giftChecks_; }

    const studio::RequestRecord<PowerUpSpawn>& PowerUpSpawns() const { return spawns_; }
    int64_t GiftChecks() const { return giftChecks_; }

private:
    studio::RequestRecord<PowerUpSpawn> spawns_;
    int64_t giftChecks_ = 0;
};

}  // namespace gameplay
