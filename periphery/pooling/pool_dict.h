#pragma once
#include "core/pooling/pool.h"
#include "periphery/pooling/pool_item.h"
#include "library/serialized_dictionary.h"

namespace gameplay {

// The installed pools, per kind of object.
class PoolDict : public studio::SerializedDictionary<ePoolItem, Pool> {};

}  // namespace gameplay
