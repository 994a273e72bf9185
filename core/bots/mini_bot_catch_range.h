#pragma once
// The catch sphere of a catcher mini-bot: every physics step it scans a sphere around the bot and catches the
// creatures it meets with the spider's catch rules, within the bot's own free cargo and target count, and lets
// go of targets that leave the sphere. Creatures the spider is catching, or that roll or are caught already,
// are left alone; the spider's own catches and close roll are never touched.
//
// Per creature: out of range -> in range (taken, or pushed to flee or chase) -> target (caught after
// kCatchDelay, silk attached) -> released (left the sphere, cargo full) or completed (its reward makes it a
// cocoon of the bot).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace gameplay {

class EnemyPropertysController;
class MiniBotProperties;

class MiniBotCatchRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotCatchRange";
    static constexpr float kCatchDelay = 0.2f;
    static constexpr float kReactionSeconds = 1.5f;

    uint32_t targetLayer = ~0u;
    engine::Ref<engine::SceneObject> silkEffect;  // not read
    // Creatures being caught by this bot.
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Ref<engine::Animator> animator;  // not read
    // Colliders found by the latest scan.
    std::vector<engine::Ref<engine::Collider>> colliders;
    int maxTargets = 1;
    int maxParts = 0;  // not read: bots deploy no extra silk parts
    std::string rangeSprite;  // not read
    float catchRange = 4;
    float rangeCoef = 1;
    bool isChanging = false;      // not read
    bool isRangeVisible = false;  // not read

    float ScanRadius() const { return catchRange * rangeCoef; }
    // Whether the creature's cargo weight fits the bot's free cargo.
    bool CanHandleEnemy(const EnemyPropertysController* creature) const;
    void HandleEnemyEnter(engine::SceneObject* creature);
    void HandleEnemyExit(engine::SceneObject* creature);
    // Lets go of every creature of the latest scan and retracts all the bot's threads.
    void ReleaseAll();
    bool EnemyInRange(const engine::Collider* collider) const;
    bool IsTarget(const engine::SceneObject* creature) const;
    // The creature leaves the targets (its catch is complete).
    void Forget(const engine::SceneObject* creature);

    // A bot's catch values are scene data: these change nothing.
    void ChangeRange() {}
    void ChangeMaxTarget() {}
    void ChangeSilkParts() {}

protected:
    void OnFixedStep() override;

private:
    MiniBotProperties* Cargo() const;
    bool Full() const;
};

}  // namespace gameplay
