#pragma once
// The spider's health and cargo, shown in two HUD bars: healing, damage, death and respawn, and the pack offer
// that may follow a death. One instance lives on the player object; a second one destroys itself when it wakes.
//
// Death runs as a routine on this component: the spider stops, the death sequence plays, and once it has
// finished the spider is placed at the respawn position with full health and given back to the player.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "library/unique_instance.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Slider;
class Text;
class Image;
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace gameplay {

class UpgradeProperty;

class PlayerStates : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlayerStates";

    // The registered instance; null when there is none.
    static PlayerStates* Instance() { return studio::UniqueInstance<PlayerStates>::Get(); }

    float currentHealth = 0;
    float maxHealth = 100;
    float currentCargo = 0;
    float maxCargo = 4;
    float healRate = 0;
    bool canHealOutside = false;
    float timer = 0;
    float packTimer = 0;
    float packTimerMaxValue = 120;
    bool dead = false;
    bool canTakeDamage = true;
    bool isApplyingPassiveDamage = false;

    // Raised by whatever changes the values the creatures depend on (upgrades, power-ups); every active
    // creature listens and reloads its values.
    engine::Event<> onEnemyChange;

    // Scene references (all optional).
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> cargoSlider;
    engine::Ref<engine::Text> currentHealthText;
    engine::Ref<engine::Text> currentCargoText;
    engine::Ref<engine::Image> cargoFillImage;  // the cargo bar's fill, which shows the two sprites below
    engine::Ref<engine::Animator> healthBarAnim;
    engine::Ref<engine::Animator> damageVignetteAnim;
    engine::Ref<engine::ParticleSystem> damageEffect;
    std::string cargoFillNormal;
    std::string cargoFillMax;
    // Template names; empty or unknown templates spawn nothing.
    std::string floatingTextPrefabAdd;
    std::string floatingTextPrefabRemove;
    std::string destroyPrefab;
    std::string DeathChainName;
    std::string DeathText;
    std::vector<engine::Ref<engine::SceneObject>> objectToDisableonDeath;
    float respawnDelay = 0;
    bool isInSafeZone = false;

    void LoadStatesData();
    void AddCargo(float amount);
    void RemoveCargo(float amount);
    void DropCargo();
    void TakeDamage(float damage);
    void Heal(float amount);

    bool IsMaxCargo() const { return currentCargo >= maxCargo; }
    bool IsMaxHealth() const { return currentHealth == maxHealth; }
    float GetCargoCount() const { return currentCargo; }
    float GetMaxCargoCount() const { return maxCargo; }
    float GetAvailableCargoCount() const { return maxCargo - currentCargo; }
    float GetRemainingCargoCapacity() const { return maxCargo - currentCargo; }

    // The pack offer; an unforced one waits for packTimerMaxValue seconds since the last offer.
    void ShowIAPPack(bool forceShow);
    void ResetTimer() { packTimer = 0; }

    // Applies `amount` damage every `interval` seconds while the elapsed ticks stay below `duration`.
    void ApplyPassiveDamage(float duration, float interval, int32_t amount);

    void UpdateHealthBar();
    void UpdateCargoBar();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine DeathRoutine();
    engine::Routine PassiveDamageRoutine(float duration, float interval, int32_t amount);
    void OnDeathActions();
    void SpawnFloatingText(const std::string& templateName, const std::string& text, float radius);

    engine::RoutineHandle passiveDamage_;
    // The joystick's movement threshold from before a death, given back at the respawn.
    float savedMoveThreshold_ = 0;
    bool thresholdSaved_ = false;

    // Re-reads the health, cargo and healing values, or tells the creatures, when an upgrade they come from
    // changes level.
    void OnUpgradeLevelChanged(const UpgradeProperty& changed);
    engine::Subscription upgradeLevels_;

};

}  // namespace gameplay
