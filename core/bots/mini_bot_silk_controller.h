#pragma once
// A mini-bot's silk: its threads and the cocoons it carries. For now it only takes the calls of the creatures'
// rewards and of the base; the threads, cocoons and their delivery come with the mini-bots.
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
