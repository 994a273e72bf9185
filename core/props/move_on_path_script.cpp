/*
 * Moves an object around a closed loop of path points. OnStart finds the path by name and places
 * the object on its current point; OnFrame then steps, turns and picks the next point while
 * isStart is set. Both reach the points through Point, which turns a bad index or a lost path into
 * null.
 */
#include "core/props/move_on_path_script.h"

#include <string>

#include "core/props/movement_path.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace gameplay {

engine::SceneObject* MoveOnPathScript::Point(int32_t index) const {
    const MovementPath* path = PathToFollow.Get();
    if (!path || index < 0 || index >= static_cast<int32_t>(path->path_objs.size())) return nullptr;
    return path->path_objs[static_cast<std::size_t>(index)].Get();
}

void MoveOnPathScript::OnStart() {
    if (engine::SceneObject* path = engine::FindObject(std::string(kPathName))) {
        Path = path;
        if (auto* points = path->GetComponent<MovementPath>()) PathToFollow = points;
    }
    // With no usable point the object keeps its place in the scene.
    if (engine::SceneObject* point = Point(CurrentWayPointID))
        GetTransform().SetPosition(point->GetTransform().Position());
    last_position = GetTransform().Position();
}

void MoveOnPathScript::OnFrame() {
    if (!isStart) return;
    const MovementPath* path = PathToFollow.Get();
    const engine::SceneObject* point = Point(CurrentWayPointID);
    if (!path || !point) return;
    const engine::Vector3 goal = point->GetTransform().Position();
    engine::Transform& node = GetTransform();
    // Measured before the step, so the switch comes a frame late. With reachDistance 1, a distance
    // of 1.2 and a step of 0.6, the object ends 0.6 away but changes point only on the next frame.
    const float distance = (goal - node.Position()).Magnitude();
    const float dt = engine::Time::DeltaTime();
    node.SetPosition(engine::Vector3::MoveTowards(node.Position(), goal, speed * dt));
    const engine::Vector3 facing = goal - node.Position();
    // On the goal there is no direction left to face, so the rotation is kept.
    if (!facing.IsZero())
        node.SetRotation(engine::Quaternion::Slerp(node.Rotation(), engine::Quaternion::LookRotation(facing),
                                                   dt * rotationSpeed));
    current_position = node.Position();
    // With four points, index 3 wraps to 0. The size cannot be zero here, because Point found an
    // entry.
    if (distance <= reachDistance)
        CurrentWayPointID = (CurrentWayPointID + 1) % static_cast<int32_t>(path->path_objs.size());
    last_position = current_position;
}

}  // namespace gameplay
