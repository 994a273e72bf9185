#pragma once
#include <cstdint>
#include <string>

#include "library/serialized_dictionary.h"

namespace gameplay {

enum class eBlocks : int32_t {
    Normal = 0,
    SmallLeft = 1,
    SmallRight = 2,
    BigLeft = 3,
    BigRight = 4,
    Hill = 5,
    ZCurve = 6,
    UpAndDown = 7,
    Separator = 8,
    End = 9,
};

// The object template (by name) of each kind of block.
class BlockReferences : public studio::SerializedDictionary<eBlocks, std::string> {};

}  // namespace gameplay
