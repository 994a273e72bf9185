#pragma once
// Settings asset of a runner level template: the object template of each kind of block.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "library/singleton_asset.h"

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

class LevelSetter : public studio::SingletonAsset<LevelSetter> {
public:
    static constexpr std::string_view kTypeName = "LevelSetter";

    std::map<eBlocks, std::string> BlockReferences;  // template names
};

}  // namespace gameplay
