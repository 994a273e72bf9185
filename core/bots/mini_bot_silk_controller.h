#pragma once
// A mini-bot's silk: it takes the calls of the creatures' rewards and of the base and does nothing with them;
// it draws no thread and carries no cocoon.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace gameplay {

class BaseBodys;

class MiniBotSilkController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotSilkController";

    // A catch of this bot is complete; nothing hangs behind the bot yet.
    void FinishCovering(engine::Transform& /*target*/) {}
    // Delivers the bot's cocoons onto the drop points; the bot carries none yet.
    void RemoveAllCargo(std::vector<engine::Transform*> /*target*/, BaseBodys* /*baseBody*/) {}
};

}  // namespace gameplay
