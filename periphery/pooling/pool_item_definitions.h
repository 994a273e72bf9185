#pragma once
#include "periphery/pooling/pool_item.h"
#include "library/serialized_dictionary.h"

namespace gameplay {

// What the pool manager makes at prebake, per kind of object.
class PoolItemDefinitions : public studio::SerializedDictionary<ePoolItem, PoolDefinition> {};

}  // namespace gameplay
