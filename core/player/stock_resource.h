#pragma once
// A carried currency and the slot it shows in (the spider's HUD slots, a mini-bot's own).
#include "core/economy/resource_type.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gameplay {

// One slot.
struct StockResourceUI {
    engine::Ref<engine::SceneObject> stockObject;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> stockText;
    bool isUsed = false;  // the slot shows an entry
};

// One carried currency; `stockResourceUI` is a copy of the slot it shows in, all empty without one.
struct StockResource {
    ResourceType type = ResourceType::Gems;
    double stockAmount = 0;
    StockResourceUI stockResourceUI{};
};

}  // namespace gameplay
