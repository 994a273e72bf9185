#pragma once
// One skin (body) of the spider: the objects shown for it, the box the spider's collider takes with it, its
// spinneret and its picture for menus. Whether it is unlocked sits in the integer preference key
// "SpiderUnlocked" + skinIndex (1 unlocked).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

struct PlayerSkins {
    static constexpr std::string_view kUnlockedKeyPrefix = "SpiderUnlocked";

    int32_t skinIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> skinObjects;
    engine::Vector3 ColliderSize{1, 1, 1};
    engine::Vector3 ColliderCenter{0, 0, 0};
    engine::Ref<engine::SceneObject> silkSpawner;
    std::string skinSprite;

    std::string UnlockedKey() const { return std::string(kUnlockedKeyPrefix) + std::to_string(skinIndex); }
    bool isUnlock() const;
    void SetUnlock(bool unlocked) const;
};

}  // namespace gameplay
