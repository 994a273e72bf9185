#pragma once
// The generic base of a concrete module: TModule is the module itself, TCallbacks its callback set (made with
// the module and handed out typed by Events), TSettings the kind of its settings. The protocol itself is
// LMModule's.
#include <memory>
#include <type_traits>

#include "kit/lm_module.h"
#include "kit/lm_module_callbacks.h"
#include "kit/lm_module_settings.h"
#include "kit/lm_singleton.h"

namespace kit {

template <typename TModule, typename TCallbacks = LMModuleCallbacks, typename TSettings = LMModuleSettings>
class LMModuleAbstract : public LMModule {
    static_assert(std::is_base_of_v<LMModuleCallbacks, TCallbacks>);
    static_assert(std::is_base_of_v<ILMModuleSettings, TSettings>);

public:
    using CallbacksType = TCallbacks;
    using SettingsType = TSettings;

    TCallbacks& Events() { return static_cast<TCallbacks&>(Callbacks()); }
    // The module's scene instance, made when there is none.
    static TModule* Instance() { return LMSingleton<TModule>::Instance(); }

protected:
    LMModuleAbstract() : LMModule(std::make_unique<TCallbacks>()) {}
};

}  // namespace kit
