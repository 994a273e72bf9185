/*
 * Moves an object towards the pointer's world point. OnFrame first settles the depth in
 * overrideZValue, then tests the screen limit, and calls MoveItem if the pointer is above it.
 * MoveItem and InstantMove share PointerTarget, which reads that depth, so the depth has to be
 * settled before the move.
 */
#include "periphery/environment/move_with_mouse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace gameplay {

using engine::Vector3;

bool MoveWithMouse::PointerTarget(Vector3& target) {
    const engine::Camera* camera = cameraRef.Get();
    if (!camera) {
        report_.Error("MoveWithMouse: no camera to see the pointer through.");
        return false;
    }
    const Vector3 pointer = engine::Input::MousePosition();
    // Depth is the distance along z between camera and chosen plane: a camera at z -10 and an
    // overrideZValue of 2 give 12.
    const float depth = std::abs(camera->GetTransform().Position().z - overrideZValue);
    target = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    return true;
}

void MoveWithMouse::MoveItem() {
    Vector3 target;
    if (!PointerTarget(target)) return;
    engine::Transform& self = GetTransform();
    // The clamp stops a long frame from overshooting: speedMove 5 at 0.02 s covers a tenth of the
    // remaining gap, and 0.2 s or more lands on the target.
    self.SetPosition(Vector3::Lerp(self.Position(), target + offset,
                                   std::clamp(speedMove * engine::Time::DeltaTime(), 0.0f, 1.0f)));
}

void MoveWithMouse::InstantMove() {
    Vector3 target;
    if (PointerTarget(target)) GetTransform().SetPosition(target + offset);
}

void MoveWithMouse::OnFrame() {
    m_v3MousePosition = engine::Input::MousePosition();
    if (overrideTargetZ) {
        const engine::Camera* camera = cameraRef.Get();
        const engine::SceneObject* reference = overrideTargetZValue.Get();
        if (camera && reference) {
            // Two points under the same pixel, one unit of depth apart, give the direction of the
            // pointer's ray.
            const Vector3 from = camera->ScreenToWorldPoint({m_v3MousePosition.x, m_v3MousePosition.y,
                                                             camera->NearClipPlane()});
            const Vector3 through = camera->ScreenToWorldPoint({m_v3MousePosition.x, m_v3MousePosition.y,
                                                                camera->NearClipPlane() + 1.0f});
            engine::RaycastHit hit;
            // Masking with 31 keeps the shift inside the 32-bit mask. When the ray hits nothing,
            // overrideZValue keeps its previous depth.
            if (engine::Physics::Raycast(from, through - from, hit, kRayLength, 1u << (reference->Layer() & 31)))
                overrideZValue = hit.point.z;
        }
    } else if (!overrideZ) {
        overrideZValue = GetTransform().Position().z;
    }
    // The comparison is strict: with screenLimit 0.25 and a height of 1920, the pointer must be
    // above 480.
    const bool inLimit = m_v3MousePosition.y > screenLimit * static_cast<float>(engine::Screen::Current().height);
    isInScreenLimit = inLimit;
    if (hideIfOffLimit)
        if (engine::SceneObject* companion = objectToHide.Get()) companion->SetActive(inLimit);
    if (inLimit) MoveItem();
}

}  // namespace gameplay
