/*
 * Takes a single reading at start; its x is the same measure that CharacterMovement holds against
 * limitXMin and limitXMax for its own path.
 */
#include "periphery/movers/runner_path_limiter.h"

#include "periphery/movers/vector_text.h"
#include "engine/log/log.h"

namespace gameplay {

void RunnerPathLimiter::OnStart() {
    const engine::SceneObject* reference = path.Get();
    if (!reference) {
        engine::Log::Error("RunnerPathLimiter: no path to measure against.");
        return;
    }
    engine::Log::Info(VectorText::Of(reference->GetTransform().InverseTransformPoint(GetTransform().Position())));
}

}  // namespace gameplay
