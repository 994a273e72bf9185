#pragma once
// A minimal boot object: kept across scene loads, it loads the main scene at once when it starts.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class SceneLoader : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SceneLoader";

protected:
    void OnWake() override;
    void OnStart() override;
};

}  // namespace gameplay
