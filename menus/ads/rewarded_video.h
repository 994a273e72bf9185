#pragma once
// The rewarded videos as the menus see them: which offer a video is for, whether one is ready, and showing one.
// Until a video network is plugged in (Ready and Show set on the run's record), no video is ever ready and a
// request answers false at once.
#include <cstdint>
#include <functional>

#include "engine/core/engine.h"

namespace gameplay {

enum class AdsType : int32_t {
    playerUpgrade,
    BMUpgrade,
    farmUpgrade,
    botUpgrade,
    chestGems,
    chestMeat,
    chestClaws,
    chestPurpleFragment,
    chestGreenFragment,
    chestBlueFragment,
    chestRedFragment,
    powerUpDamage,
    powerUpRessources,
    powerUpXP,
};

class RewardedVideo {
public:
    using Completion = std::function<void(bool watched)>;

    // Per run, in the engine's services.
    struct Port {
        std::function<bool()> ready;
        std::function<void(AdsType, Completion)> show;
    };
    static Port& Current() { return engine::Engine::Current().Services().Get<Port>(); }

    static bool IsReady() {
        const Port& port = Current();
        return port.ready && port.ready();
    }
    static void Show(AdsType type, Completion completion) {
        Port& port = Current();
        if (port.show && IsReady()) {
            port.show(type, std::move(completion));
        } else if (completion) {
            completion(false);
        }
    }
};

}  // namespace gameplay
