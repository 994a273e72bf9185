#pragma once
// Loops its object along the points of the scene's "Path" (a MovementPath): while isStart, it moves toward
// the current point at `speed`, turns toward it, and takes the next point (wrapping to the first) once it was
// within reachDistance. Nothing in the game sets isStart; the scene enables the movers it wants.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class MovementPath;

class MoveOnPathScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MoveOnPathScript";
    static constexpr std::string_view kPathName = "Path";

    engine::Ref<MovementPath> PathToFollow;
    int32_t CurrentWayPointID = 0;
    float speed = 0;
    float reachDistance = 1;
    float rotationSpeed = 5;
    engine::Vector3 last_position{0, 0, 0};
    engine::Vector3 current_position{0, 0, 0};
    bool isStart = false;
    engine::Ref<engine::SceneObject> Path;

    void StartGame() {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::SceneObject* Point(int32_t index) const;
};

}  // namespace gameplay
