#pragma once
// The last escape point a creature was given and what it was asked from. A creature that stands where it
// stood, away from an attacker that stands where it stood, on a navigation mesh that has not changed, gets
// the same point again without asking the mesh: a held or cornered creature asks every frame.
#include <cstdint>
#include <optional>

#include "engine/math/vector3.h"

namespace engine {
class NavMesh;
}

namespace gameplay {

class EscapeMemo {
public:
    // The point remembered for these inputs, or nothing when they differ from the last ones.
    std::optional<engine::Vector3> Recall(const engine::NavMesh& mesh, const engine::Vector3& from,
                                          const engine::Vector3& attacker) const;
    void Remember(const engine::NavMesh& mesh, const engine::Vector3& from, const engine::Vector3& attacker,
                  const engine::Vector3& point);

private:
    bool held_ = false;
    const engine::NavMesh* mesh_ = nullptr;
    std::uint64_t meshChanges_ = 0;
    engine::Vector3 from_;
    engine::Vector3 attacker_;
    engine::Vector3 point_;
};

}  // namespace gameplay
