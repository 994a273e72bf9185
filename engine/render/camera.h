#pragma once
// A camera: where the world is seen from (its object's node: position and rotation, forward = +z) and how it
// is projected (perspective with a vertical field of view, or orthographic), onto a viewport from (0, 0) at
// the bottom left to (1, 1) at the top right. The aspect is the screen's unless set.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", in the order the cameras were enabled
    // (scene order for cameras built together); none without one. Enabled cameras are kept in a list of the
    // run, so that a lookup every physics step costs no scene search.
    static Camera* Main();

    // Vertical field of view in degrees, kept within 0.00001..179.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // The near plane is kept at 0.01 or more; a far plane not beyond it is pushed just past it when projecting.
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the viewport's height in world units, orthographic only; kept above zero.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // Width over height: the screen's, unless set to a positive value.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // x, y on the viewport; z = distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at viewport (x, y), z units in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // As the viewport forms, in screen pixels.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the two matrices are made of, besides the node's world pose.
    struct Lens {
        float fieldOfView, nearPlane, farPlane, orthographicSize, aspect;
        bool orthographic;
        bool operator==(const Lens&) const = default;
    };
    // The matrices of the last projection, reused while the lens is the same and neither the node nor an
    // ancestor has been given a change stamp since (many objects ask for their viewport point in one frame).
    struct Matrices {
        Lens lens;
        std::uint64_t stamp;
        Matrix4x4 worldToCamera, projection;
    };
    Lens CurrentLens() const;
    const Matrices& CurrentMatrices() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;
    mutable std::optional<Matrices> matrices_;
};

}  // namespace engine
