#pragma once
#include <cstdint>
#include <string>

namespace gameplay {

// The kinds of object the pool manager knows.
enum class ePoolItem : int32_t { Item = 0 };

// What the pool manager makes at prebake for one kind: `Quantity` objects of the template `Prefab`.
struct PoolDefinition {
    std::string Prefab;
    int32_t Quantity = 0;
};

}  // namespace gameplay
