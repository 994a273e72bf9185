#pragma once
// Keeps its object on a path at the point nearest to a target, facing along the path (no roll), and tells
// whether a position lies outside the road's half-width to either side of it.
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class SplinePath;
}

namespace gameplay {

class Minion : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Minion";

    engine::Ref<engine::SplinePath> path;
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 m_v3RelativePositionFromMinion{0, 0, 0};
    float m_fWidthRoad = 9;

    bool ItsOutOfTheRoad(const engine::Transform& other);
    bool ItsOutOfTheRoad(const engine::Vector3& position);

protected:
    void OnFrame() override;

private:
    engine::LogOnce report_;
};

}  // namespace gameplay
