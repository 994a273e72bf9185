#pragma once
// Settings asset of a runner level template: the object template of each kind of block.
#include <string_view>

#include "periphery/legacy/block_references.h"
#include "library/singleton_asset.h"

namespace gameplay {

class LevelSetter : public studio::SingletonAsset<LevelSetter> {
public:
    static constexpr std::string_view kTypeName = "LevelSetter";

    gameplay::BlockReferences BlockReferences;
};

}  // namespace gameplay
