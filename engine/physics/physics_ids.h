#pragma once
// Handles handed out by PhysicsWorld. Ids count up from 1 and are never reused within one world, so a kept id
// of something removed simply resolves to nothing. `None` (0) is never a valid handle.
#include <cstdint>

namespace engine {

enum class ColliderId : std::uint32_t { None = 0 };
enum class BodyId : std::uint32_t { None = 0 };
enum class SpringJointId : std::uint32_t { None = 0 };

}  // namespace engine
