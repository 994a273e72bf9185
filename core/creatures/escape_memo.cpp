/*
 * Keeps a single remembered escape answer, which Remember overwrites and Recall returns only while
 * its inputs still match.
 */
#include "core/creatures/escape_memo.h"

#include "engine/navigation/nav_mesh.h"

namespace gameplay {

std::optional<engine::Vector3> EscapeMemo::Recall(const engine::NavMesh& mesh, const engine::Vector3& from,
                                                  const engine::Vector3& attacker) const {
    // The mesh is matched by address and change count, so an edited or replaced mesh invalidates
    // the point even if nobody moved.
    if (!held_ || mesh_ != &mesh || meshChanges_ != mesh.ChangeCount() || from_ != from || attacker_ != attacker)
        return std::nullopt;
    return point_;
}

void EscapeMemo::Remember(const engine::NavMesh& mesh, const engine::Vector3& from, const engine::Vector3& attacker,
                          const engine::Vector3& point) {
    held_ = true;
    mesh_ = &mesh;
    meshChanges_ = mesh.ChangeCount();
    from_ = from;
    attacker_ = attacker;
    point_ = point;
}

}  // namespace gameplay
