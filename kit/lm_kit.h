#pragma once
// The kit's persistent object: every module of the tree on one scene object, in the tree's order.
namespace engine {
class SceneObject;
}

namespace kit {

void AddKitModules(engine::SceneObject& object);

}  // namespace kit
