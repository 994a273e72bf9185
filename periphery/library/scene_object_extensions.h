#pragma once
// Child access by position and component copying on scene objects.
#include <vector>

#include "engine/core/scene_object.h"
#include "periphery/library/transform_extensions.h"

namespace studio {

// A component type copyable by CopyComponent lists its serialised fields:
//   auto SerializedFields() { return std::tie(speed, target); }
template <typename T>
concept HasSerializedFields = requires(T& t) { t.SerializedFields(); };

class SceneObjectExtensions {
public:
    static engine::Transform* GetChild(engine::SceneObject& go, int childIndex) {
        return go.GetTransform().GetChild(childIndex);
    }
    static engine::Transform* GetChild(engine::SceneObject& go, const std::vector<int>& childrenIndex) {
        return TransformExtensions::GetChild(go.GetTransform(), childrenIndex);
    }
    // Adds a new component of exactly T to `destination` and copies the serialised fields of `original`.
    template <HasSerializedFields T>
    static T* CopyComponent(engine::SceneObject& destination, T& original) {
        T* copy = destination.AddComponent<T>();
        copy->SerializedFields() = original.SerializedFields();
        return copy;
    }
};

}  // namespace studio
