/*
 * Puts the chosen preset in the setter before calling SetEnvironment, which takes no argument and
 * reads that field. The index relies on Range excluding its upper bound.
 */
#include "periphery/environment/environment_manager.h"

#include "engine/log/log.h"
#include "engine/math/random.h"

namespace gameplay {

void EnvironmentManager::OnStart() {
    if (!isActive || env.empty()) return;
    EnvironmentSetter* setter = envSet.Get();
    if (!setter) {
        engine::Log::Error("EnvironmentManager: no environment setter to apply a preset with.");
        return;
    }
    setter->environment = env[engine::Random::Default().Range(0, static_cast<int>(env.size()))];
    setter->SetEnvironment();
}

}  // namespace gameplay
