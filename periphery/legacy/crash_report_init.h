#pragma once
// Starts the crash reports: when it wakes it keeps its object across scene loads.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class CrashReportInit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CrashReportInit";

    // Kept for callers that pass a flag; it changes nothing.
    void Initialize(bool /*enabled*/) {}

protected:
    void OnWake() override { engine::SceneObject::DontDestroyOnLoad(Owner()); }
};

}  // namespace gameplay
