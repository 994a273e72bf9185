#pragma once
// The catch sphere of a catcher mini-bot. It holds the creatures the bot is catching; it scans for none.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class MiniBotCatchRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotCatchRange";

    // Creatures being caught by this bot.
    std::vector<engine::Ref<engine::SceneObject>> targets;
};

}  // namespace gameplay
