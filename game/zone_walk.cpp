/*
 * Holds the screen readers that goals share, which look objects up by path and turn an absent
 * object or component into false or an empty string, and the walk that takes the spider into a
 * zone and presses its button. The walk stores no progress: each frame it decides afresh from the
 * positions and the panel's visibility.
 */
#include "game/zone_walk.h"

#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/autopilot.h"

namespace game {
namespace {

// Within this distance of the zone's centre the spider stops steering and waits for the panel.
constexpr float kZoneReach = 0.6f;

}  // namespace

std::string JoinPath(std::string_view a, std::string_view b) { return std::string(a) + "/" + std::string(b); }

bool CanClick(std::string_view path) {
    engine::SceneObject* object = engine::FindObject(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && engine::ClickDispatcher::CanClick(*button);
}

bool Shown(std::string_view path) { return engine::FindObject(path) != nullptr; }

// An empty result can mean no object, no text component or an empty label; callers cannot tell
// these apart.
std::string LabelText(std::string_view path) {
    const engine::SceneObject* object = engine::FindObject(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

std::string SpriteOf(std::string_view path) {
    const engine::SceneObject* object = engine::FindObject(path);
    const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite() : std::string();
}

ZoneWalk::State ZoneWalk::Step(const AutopilotGoal::Hands& hands) const {
    const engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    const engine::SceneObject* zone = engine::FindObject(zonePath);
    // Checked first because the direction below needs both objects. The panel may be absent, which
    // just means the walk goes on.
    if (!spider || !zone) return State::Missing;
    // The zone's panel shows once the spider stands in it.
    const engine::SceneObject* panel = engine::FindObject(panelPath);
    const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    engine::Vector3 to = zone->GetTransform().Position() - spider->GetTransform().Position();
    to.y = 0;
    // Visibility is judged by the group's alpha, so a panel still fading in at 0.5 or less is not
    // pressed yet. A refused click keeps the state at Walking and is repeated next frame.
    if (group && group->Alpha() > 0.5f) {
        hands.Stick().SetAxes(0, 0);
        return hands.Click(buttonPath) ? State::Pressed : State::Walking;
    }
    // Near the centre the stick is released so the spider does not overshoot while the panel is
    // still to appear.
    if (to.Magnitude() < kZoneReach) {
        hands.Stick().SetAxes(0, 0);
        return State::Walking;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0.0f;
    const engine::Vector2 axes = Autopilot::AxesFor(to, yaw, 1.0f);
    hands.Stick().SetAxes(axes.x, axes.y);
    return State::Walking;
}

}  // namespace game
