/*
 * Owns scene objects in a vector where each object stores its own index, so release needs no
 * search. Roots are a separate list of plain pointers, without ownership.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <iterator>

#include "engine/core/scene_object.h"

namespace engine {

Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
    const size_t index = object->sceneIndex_;
    if (object->scene_ != this || index >= objects_.size() || objects_[index].get() != object) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(objects_[index]);
    ++holes_;
    // Closing holes renumbers every object, so it waits until they pass 16 and half the vector: 17
    // holes in 33 entries trigger it, 17 in 34 do not.
    if (holes_ > 16 && holes_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        holes_ = 0;
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    }
    return out;
}

void Scene::AddRoot(SceneObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

// From the back: scenes unload their roots last first.
void Scene::RemoveRoot(SceneObject* object) {
    auto found = std::find(roots_.rbegin(), roots_.rend(), object);
    // A reverse iterator's base lies one element further on, hence the step before converting.
    if (found != roots_.rend()) roots_.erase(std::next(found).base());
}

}  // namespace engine
