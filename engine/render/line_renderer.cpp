/*
 * Stores the points of a line and guards access to them by index. Reads and writes of a single
 * point both go through CheckIndex, so a bad index is logged and never reaches the vector.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace engine {

// Clamped before the cast, since -1 as size_t would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (CheckIndex(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

bool LineRenderer::CheckIndex(int index, const char* operation) const {
    if (index >= 0 && index < PositionCount()) return true;
    // The path is left empty when there is no owner.
    Log::Error(std::string(kTypeName) + "." + operation + ": index " + std::to_string(index) + " is outside the " +
               std::to_string(PositionCount()) + " positions of '" + (Owner() ? Owner()->Path() : std::string()) +
               "'; set the position count first");
    return false;
}

}  // namespace engine
