#pragma once
// The settings of one concrete settings class T, which names itself with kClassName: `settings` gives the
// run's asset of that class, read once by the run's settings store ("Lumora/" + class name, with the
// deployment's entry laid over it); ORDER places the class in the settings menus.
#include <memory>
#include <string>

#include "kit/lm_module_settings.h"
#include "kit/lm_settings_store.h"

namespace kit {

template <typename T>
class LMModuleSettingsAbstract {
public:
    static constexpr int ORDER = 0;
    static std::shared_ptr<const LMModuleSettings> settings() { return LoadResources(); }

protected:
    static std::shared_ptr<const LMModuleSettings> LoadResources() {
        return LMSettingsStore::Current().Settings(std::string(T::kClassName));
    }
};

}  // namespace kit
