#pragma once
// Logs at start where its object lies in a path's own space, to help place the path's limits.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class RunnerPathLimiter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RunnerPathLimiter";

    engine::Ref<engine::SceneObject> path;

protected:
    void OnStart() override;
};

}  // namespace gameplay
