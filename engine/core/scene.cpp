#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const std::unique_ptr<SceneObject>& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    objects_.erase(it);
    RemoveRoot(object);
    return out;
}

void Scene::AddRoot(SceneObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object) { std::erase(roots_, object); }

}  // namespace engine
