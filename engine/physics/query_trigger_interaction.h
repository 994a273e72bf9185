#pragma once

namespace engine {

// Whether a query reports trigger colliders. UseGlobal follows Physics::QueriesHitTriggers() (true unless changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
