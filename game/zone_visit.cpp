/*
 * Moves the spider toward a target one frame at a time by turning a world direction into joystick
 * axes. Step adds the zone's panel and button to this, while WalkTo stops at mere nearness; both
 * share Steer.
 */
#include "game/zone_visit.h"

#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "game/autopilot.h"

namespace game {

ZoneVisit::Result ZoneVisit::Step(const AutopilotGoal::Hands& hands, std::string_view zonePath,
                                  std::string_view panelPath, std::string_view buttonPath) {
    const engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    const engine::SceneObject* zone = engine::FindObject(zonePath);
    if (!spider || !zone) return Result::Lost;
    // The zone's panel shows once the spider stands in it.
    const engine::SceneObject* panel = engine::FindObject(panelPath);
    const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    engine::Vector3 to = zone->GetTransform().Position() - spider->GetTransform().Position();
    // Height is dropped so that only ground distance counts: a difference of (3, 2, 4) becomes (3,
    // 0, 4), which is 5 long.
    to.y = 0;
    if (group && group->Alpha() > 0.5f) {
        hands.Stick().SetAxes(0, 0);
        // A click that is not accepted reports Walking, so the next frame tries again.
        return hands.Click(buttonPath) ? Result::Opened : Result::Walking;
    }
    // The result is ignored because arriving does not end the visit; only the button click does.
    Steer(hands, to, kZoneReach);
    return Result::Walking;
}

bool ZoneVisit::Steer(const AutopilotGoal::Hands& hands, const engine::Vector3& to, float reach) {
    if (to.Magnitude() < reach) {
        hands.Stick().SetAxes(0, 0);
        return true;
    }
    const engine::Camera* camera = engine::Camera::Main();
    // The stick is relative to the view, so the direction is converted with the camera's yaw, or
    // with 0 when there is no main camera.
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0.0f;
    const engine::Vector2 axes = Autopilot::AxesFor(to, yaw, 1.0f);
    hands.Stick().SetAxes(axes.x, axes.y);
    return false;
}

bool ZoneVisit::WalkTo(const AutopilotGoal::Hands& hands, std::string_view path, float reach) {
    const engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    const engine::SceneObject* target = engine::FindObject(path);
    // A missing object counts as arrived, so a caller waiting for true is not held up.
    if (!spider || !target) {
        hands.Stick().SetAxes(0, 0);
        return true;
    }
    engine::Vector3 to = target->GetTransform().Position() - spider->GetTransform().Position();
    to.y = 0;
    return Steer(hands, to, reach);
}

}  // namespace game
