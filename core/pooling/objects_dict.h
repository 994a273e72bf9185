#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/pooling/item_pool.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/serialized_dictionary.h"

namespace gameplay {

// Hashes a handle by the identity of its target; a handle keeps its hash after its target is destroyed.
struct SceneObjectRefHash {
    std::size_t operator()(const engine::Ref<engine::SceneObject>& ref) const {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(ref.Id().slot) << 32) | ref.Id().generation);
    }
};

// The entries of a Pool: each pooled object with its ItemPool record. Keyed by handle, so that an object
// destroyed elsewhere leaves an entry that reads as none instead of a dangling key.
class ObjectsDict
    : public studio::SerializedDictionary<engine::Ref<engine::SceneObject>, ItemPool, SceneObjectRefHash> {};

}  // namespace gameplay
