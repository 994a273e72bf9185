#pragma once
// The factors a rewarded power-up applies: 1 normally, 2 while it runs. One record per run, kept by the
// engine (AdsManager::PowerUps()), so a new engine starts with every factor at 1.
namespace gameplay {

struct PowerUpFactors {
    float powerUpDamage = 1;
    float powerUpXp = 1;
    float powerUpRessources = 1;
};

}  // namespace gameplay
