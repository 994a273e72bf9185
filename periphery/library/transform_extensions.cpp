/*
 * Changes one component of a transform by reading the whole vector, replacing that component and
 * writing the whole back. Position and rotation can be set in world or local space, scale only
 * locally. The rest is a reset and a walk down a list of child positions.
 */
#include "periphery/library/transform_extensions.h"

#include "engine/log/log.h"

namespace studio {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
// Works on a copy, so the caller's vector stays as it was: With<1>({1, 2, 3}, 9) gives {1, 9, 3}.
// The axis is fixed at compile time.
template <int Axis>
Vector3 With(Vector3 v, float value) {
    if constexpr (Axis == 0) v.x = value;
    if constexpr (Axis == 1) v.y = value;
    if constexpr (Axis == 2) v.z = value;
    return v;
}
Quaternion FromEuler(const Vector3& e) { return Quaternion::Euler(e.x, e.y, e.z); }
}  // namespace

void TransformExtensions::setPosX(Transform& t, float v) { t.SetPosition(With<0>(t.Position(), v)); }
void TransformExtensions::setPosY(Transform& t, float v) { t.SetPosition(With<1>(t.Position(), v)); }
void TransformExtensions::setPosZ(Transform& t, float v) { t.SetPosition(With<2>(t.Position(), v)); }
void TransformExtensions::setPosLocX(Transform& t, float v) { t.SetLocalPosition(With<0>(t.LocalPosition(), v)); }
void TransformExtensions::setPosLocY(Transform& t, float v) { t.SetLocalPosition(With<1>(t.LocalPosition(), v)); }
void TransformExtensions::setPosLocZ(Transform& t, float v) { t.SetLocalPosition(With<2>(t.LocalPosition(), v)); }
// The rotation setters rebuild the quaternion from all three angles. The other two are those read
// back at that moment, and since several angle triples can describe one orientation, they may
// differ from values set earlier.
void TransformExtensions::setRotX(Transform& t, float d) { t.SetRotation(FromEuler(With<0>(t.EulerAngles(), d))); }
void TransformExtensions::setRotY(Transform& t, float d) { t.SetRotation(FromEuler(With<1>(t.EulerAngles(), d))); }
void TransformExtensions::setRotZ(Transform& t, float d) { t.SetRotation(FromEuler(With<2>(t.EulerAngles(), d))); }
void TransformExtensions::setRotLocX(Transform& t, float d) {
    t.SetLocalRotation(FromEuler(With<0>(t.LocalEulerAngles(), d)));
}
void TransformExtensions::setRotLocY(Transform& t, float d) {
    t.SetLocalRotation(FromEuler(With<1>(t.LocalEulerAngles(), d)));
}
void TransformExtensions::setRotLocZ(Transform& t, float d) {
    t.SetLocalRotation(FromEuler(With<2>(t.LocalEulerAngles(), d)));
}
void TransformExtensions::setScaleX(Transform& t, float v) { t.SetLocalScale(With<0>(t.LocalScale(), v)); }
void TransformExtensions::setScaleY(Transform& t, float v) { t.SetLocalScale(With<1>(t.LocalScale(), v)); }
void TransformExtensions::setScaleZ(Transform& t, float v) { t.SetLocalScale(With<2>(t.LocalScale(), v)); }

// Position is reset in world space but rotation and scale locally. Under an unrotated, unscaled
// parent at (5, 0, 0) the local position ends as (-5, 0, 0).
void TransformExtensions::ResetTransformation(Transform& t) {
    t.SetPosition(Vector3(0, 0, 0));
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale(Vector3(1, 1, 1));
}

Transform* TransformExtensions::GetChild(Transform& trans, const std::vector<int>& childrenIndex) {
    Transform* node = &trans;
    for (int index : childrenIndex) {
        Transform* next = node->GetChild(index);
        // A failed step gives null, not the deepest node reached. For {1, 4} the walk takes the
        // child at 1, and if that has no child at 4, the log names 4.
        if (!next) {
            engine::Log::Error("GetChild: child index " + std::to_string(index) + " is out of range.");
            return nullptr;
        }
        node = next;
    }
    return node;
}

}  // namespace studio
