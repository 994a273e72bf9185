/*
 * Steers the stick toward one open area at a time. Each Step lists the open areas afresh, takes
 * the first whose name is not in the shared visits, and either records it as visited or sets the
 * axes toward the next point of the route. No target is kept between steps, so an earlier area
 * that opens meanwhile takes over.
 */
#include "game/area_visit_goal.h"

#include <algorithm>
#include <vector>

#include "core/world/area.h"
#include "core/world/layers.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/render/camera.h"
#include "game/autopilot.h"
#include "game/autopilot_route.h"

namespace game {
namespace {

// Areas past the first-launch one whose gates are all down, in the order of the level.
std::vector<gameplay::Area*> OpenAreas() {
    std::vector<gameplay::Area*> open;
    for (gameplay::Area* area : engine::FindObjectsOfType<gameplay::Area>()) {
        // The test for no gates is needed because none_of is true for an empty list, which would
        // make a gateless area count as opened.
        if (area->areatype == gameplay::AreasManager::AreaType::areaFTUE || area->gates.empty()) continue;
        const bool gatesDown = std::none_of(area->gates.begin(), area->gates.end(), [](const gameplay::Area::Gate& gate) {
            // A gate whose mesh reference is empty counts as down, just like one that is inactive
            // in the hierarchy.
            const engine::SceneObject* mesh = gate.gateMesh.Get();
            return mesh && mesh->ActiveInHierarchy();
        });
        if (gatesDown) open.push_back(area);
    }
    std::stable_sort(open.begin(), open.end(), [](const gameplay::Area* a, const gameplay::Area* b) {
        return a->GetTransform().SiblingIndex() < b->GetTransform().SiblingIndex();
    });
    return open;
}

}  // namespace

bool AreaVisitGoal::Step(const Hands& hands) {
    const engine::SceneObject* spider = engine::FindWithTag(gameplay::Tags::Player);
    if (!spider || !visits_) return true;
    gameplay::Area* next = nullptr;
    for (gameplay::Area* area : OpenAreas())
        if (!visits_->visited.count(area->Owner()->Name())) {
            next = area;
            break;
        }
    if (!next) return true;
    const engine::Vector3 at = spider->GetTransform().Position();
    const engine::Vector3 centre = next->GetTransform().Position();
    engine::Vector3 to = centre - at;
    to.y = 0;
    if (to.Magnitude() < kInsideDistance) {
        visits_->visited.insert(next->Owner()->Name());
        hands.Stick().SetAxes(0, 0);
        return true;
    }
    // The way in is the floor's, through the open gates, round the walls.
    to = AutopilotRoute::NextPoint(at, centre) - at;
    // The route point may lie at another height, so the difference is flattened again before it
    // becomes axes.
    to.y = 0;
    const engine::Camera* camera = engine::Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0.0f;
    const engine::Vector2 axes = Autopilot::AxesFor(to, yaw, 1.0f);
    hands.Stick().SetAxes(axes.x, axes.y);
    return false;
}

}  // namespace game
