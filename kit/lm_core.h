#pragma once
// The kit's root module as a scene component kept across scene loads. It completes its module tree and
// reports the outcome through LumoraSDK::Callbacks().OnInitialized on a later frame.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kit {

class LMCore : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMCore";
    static LMCore* Instance();
    bool IsInitialized() const { return initialized_; }

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Routine CompleteTree();
    bool initialized_ = false;
};

}  // namespace kit
