#include "kit/lm_module_initializer.h"

#include "kit/lm_module.h"

namespace kit {

void LMModuleInitializer::AddModule(LMModule& module) {
    modules_.push_back(&module);
    module.SetManualInit();
}

void LMModuleInitializer::ForceInit() {
    // A step may add modules; each pass walks a copy of the list as it stood.
    const std::vector<LMModule*> modules = modules_;
    for (LMModule* m : modules) {
        m->UnlockManualInit();
        m->WakeStep();
    }
    for (LMModule* m : modules) m->StartStep();
    for (LMModule* m : modules) m->Initialize();
}

}  // namespace kit
