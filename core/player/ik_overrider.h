#pragma once
// Bends some of the spider's legs toward a target while Apply is set, and gives them back to the leg animator
// otherwise. Acts every frame, only when the leg animator, a leg list and the target are all present.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class LegAnimator;
}  // namespace engine

namespace gameplay {

class IkOverrider : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "IkOverrider";

    engine::Ref<engine::LegAnimator> LegsAnim;
    std::vector<int> LegIndex;  // leg numbers
    engine::Ref<engine::SceneObject> Target;
    bool Apply = false;

    void Override(bool isApplying) { Apply = isApplying; }

protected:
    void OnFrame() override;
};

}  // namespace gameplay
