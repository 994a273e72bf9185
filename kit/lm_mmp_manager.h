#pragma once
// The attribution module ("MMP"): parent of the attribution, social and value-tracker modules; starts when
// consent completes; its own part completes at once.
#include <string_view>

#include "kit/lm_mmp.h"
#include "kit/lm_module_abstract.h"

namespace kit {

class LMMMPManager : public LMModuleAbstract<LMMMPManager, LMMMPCallbacks> {
public:
    static constexpr std::string_view kTypeName = "LMMMPManager";

    std::string EventName() const override { return "MMP"; }
    std::string RemoteConfigKey() const override { return "LMMMP"; }
    std::string SettingsClassName() const override { return "LMMMPManagerSettings"; }
    LMModule* Parent() const override;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() override;
};

}  // namespace kit
