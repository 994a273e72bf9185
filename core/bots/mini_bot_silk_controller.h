#pragma once
// A mini-bot's silk: the spider's threads, cocoons and delivery arcs (SilkWeaver) on the bot's own object,
// with the bot's part around them: a finished catch sends the bot home once it is full, and an unloading at
// the base sets it hunting again unless it is catching.
//
// The bot deploys no extra thread parts of its own; the spider's catch ring, close roll and shooting pose are
// never touched.
#include <string_view>
#include <vector>

#include "core/player/silk_weaver.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace gameplay {

class BaseBodys;

class MiniBotSilkController : public SilkWeaver {
public:
    static constexpr std::string_view kTypeName = "MiniBotSilkController";

    MiniBotSilkController() : SilkWeaver(kTypeName) {}

    // Threads of each kind out of their pools (bookkeeping).
    int deployedSilksCount = 0;
    int deployedExtraSilksCount = 0;
    int deployedCargoSilkscount = 0;
    // Kept with the bot's set-up; the bot does not read them.
    int maxExtraSilkPart = 0;
    float newSilkCooldown = 0.3f;
    engine::Ref<engine::Animator> animator;

    void DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos);
    // Withdraws the creature's threads; nothing for a creature without any.
    void CancelDeploy(engine::Transform& target) { WithdrawThreads(&target.Owner()); }
    void CancelAllSilks() { RetractAllThreads(); }

    // A catch of this bot is complete: the bot's state from its cargo, a cocoon (while fewer than six hang),
    // the creature out of the bot's targets, its threads pooled and the creature recycled.
    void FinishCovering(engine::Transform& target);
    // One more cocoon behind the bot (none beyond six).
    void CreatCover();
    // Unloads every cocoon onto the base's drop points; a bot that is not catching hunts again.
    void RemoveAllCargo(std::vector<engine::Transform*> target, BaseBodys* baseBody);
    // Every cocoon and cocoon thread pooled, the cargo dropped, without unloading.
    void DestroyAllCargo();

protected:
    void ThreadsMoved() override;
};

}  // namespace gameplay
