#pragma once
// Picks one of its environment presets at random when the scene starts and has the setter apply it; inactive,
// or with no presets, it leaves the scene as authored.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "library/behaviour_singleton.h"
#include "periphery/environment/environment_preset.h"
#include "periphery/environment/environment_setter.h"

namespace gameplay {

class EnvironmentManager : public studio::BehaviourSingleton<EnvironmentManager> {
public:
    static constexpr std::string_view kTypeName = "EnvironmentManager";

    std::vector<std::shared_ptr<EnvironmentPreset>> env;
    engine::Ref<EnvironmentSetter> envSet;
    bool isActive = false;

protected:
    void OnStart() override;
};

}  // namespace gameplay
