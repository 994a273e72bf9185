#pragma once
// Rewarded ads and what they grant. For now it holds the power-up factors and keeps the power-up spawns and
// gift-chest checks asked for; the ads, the gift chest and the power-ups come with the ads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "menus/ads/power_up_factors.h"
#include "library/behaviour_singleton.h"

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
    void SpawnPowerUp(const engine::Vector3& position, bool isRolling) { spawns_.push_back({position, isRolling}); }
    // May offer the gift chest.
    void ShowGift() { ++giftChecks_; }

    const std::vector<PowerUpSpawn>& PowerUpSpawns() const { return spawns_; }
    int64_t GiftChecks() const { return giftChecks_; }

private:
    std::vector<PowerUpSpawn> spawns_;
    int64_t giftChecks_ = 0;
};

}  // namespace gameplay
