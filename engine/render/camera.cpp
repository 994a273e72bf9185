/*
 * Projects points between world, viewport and screen space for a camera placed by its node, and
 * finds the main camera among the enabled ones. World-to-screen calls go through the viewport
 * form, which uses a cached pair of view and projection matrices. The way back uses no matrix: it
 * rebuilds the point from the lens values and the node's pose.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kMinNear = 0.01f;
constexpr float kMinOrthographicSize = 1e-5f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

void Camera::OnEnable() { EnabledRegistry<Camera>::Add(*this); }

void Camera::OnDisable() { EnabledRegistry<Camera>::Remove(*this); }

Camera* Camera::Main() {
    for (const Ref<Camera>& ref : EnabledRegistry<Camera>::Live())
        if (ref.Get()->Owner()->CompareTag(kMainCameraTag)) return ref.Get();
    return nullptr;
}

// Below 180 degrees the half angle stays under 90, so the tangent used for unprojecting stays
// finite.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f); }

void Camera::SetNearClipPlane(float distance) { near_ = std::max(distance, kMinNear); }

void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::max(size, kMinOrthographicSize); }

// Zero or a negative value means unset, and the screen is then read on each call.
float Camera::Aspect() const { return aspect_ > 0.0f ? aspect_ : Screen::Current().Aspect(); }

// At least 1, so that ScreenToWorldPoint never divides by zero.
int Camera::PixelWidth() const { return std::max(Screen::Current().width, 1); }

int Camera::PixelHeight() const { return std::max(Screen::Current().height, 1); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& node = GetTransform();
    return Matrix4x4::WorldToCamera(node.Position(), node.Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // With near 0.3 and far 0.1 this gives 0.31, so the depth range is never empty.
    const float farPlane = std::max(far_, near_ + kMinNear);
    if (orthographic_) {
        const float halfWidth = orthographicSize_ * Aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_, farPlane);
    }
    return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, farPlane);
}

// Holds the resolved aspect, so a change of the screen's shape also outdates the cached matrices.
Camera::Lens Camera::CurrentLens() const {
    return {fieldOfView_, near_, far_, orthographicSize_, Aspect(), orthographic_};
}

const Camera::Matrices& Camera::CurrentMatrices() const {
    const Lens lens = CurrentLens();
    if (!matrices_ || !(matrices_->lens == lens) || GetTransform().PoseChangedSince(matrices_->stamp))
        matrices_ = Matrices{lens, Transform::LatestChangeStamp(), WorldToCameraMatrix(), ProjectionMatrix()};
    return *matrices_;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Matrices& m = CurrentMatrices();
    return Matrix4x4::ViewportPoint(m.projection, m.worldToCamera.MultiplyPoint3x4(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    // Perspective grows with depth: at 60 degrees and z = 10 it is 10 * tan(30°), about 5.77.
    // Orthographic ignores z here.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : viewport.z * std::tan(fieldOfView_ * 0.5f * kDegreesToRadians);
    // Local to the camera's node: x right, y up, z forward.
    const Vector3 local{ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
    const Transform& node = GetTransform();
    // The node's scale is left out, as in WorldToCameraMatrix().
    return node.Position() + node.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z});
}

}  // namespace engine
