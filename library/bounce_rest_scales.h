#pragma once
// The scale a node returns to while bounces own it. A bounce that starts claims its node with the scale it
// ends at; the claim lasts as long as the running bounce (completed, stopped or ended with the host). A bounce
// started on a node that another bounce still owns takes its rest scale from here rather than from the
// node's momentary, squeezed or stretched, scale, so overlapping bounces all land on the same rest scale.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace studio {

class BounceRestScales {
public:
    using Claim = std::shared_ptr<const void>;

    // Claims `node` with `restScale` (the latest claim's scale wins) until the returned token is dropped.
    static Claim Take(const engine::SceneObject& node, engine::Vector3 restScale);
    // The rest scale of a node that some bounce owns.
    static std::optional<engine::Vector3> Find(const engine::SceneObject& node);

private:
    struct Entry {
        engine::Vector3 restScale;
        int owners = 0;
    };
    static uint64_t KeyOf(const engine::SceneObject& node);
    static void Release(uint64_t key);
    // Never destroyed, so that a claim dropped during static teardown still finds it.
    static std::unordered_map<uint64_t, Entry>& Entries();
};

}  // namespace studio
