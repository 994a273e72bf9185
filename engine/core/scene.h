#pragma once
// A loaded scene: owns its objects; keeps its root objects in order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size() - holes_; }

    // Every object in hierarchy order: roots in order, each followed by its descendants depth-first.
    template <typename F>
    void ForEachObject(F&& f) const;
    // The objects active in the hierarchy, in the same order, without entering a branch below an inactive object
    // (nothing there is active). `f` returns true to stop the walk; the result says whether it did.
    template <typename F>
    bool ForEachActiveObjectUntil(F&& f) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class World;
    friend class Transform;
    void Adopt(std::unique_ptr<SceneObject> object);
    // Gives up the ownership of an object; the caller has taken it off the roots already (DetachFromParent).
    std::unique_ptr<SceneObject> Release(SceneObject* object);
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);

    int buildIndex_;
    std::string name_;
    // In the order of adoption; a released object leaves a hole (each object knows its index) until the holes
    // are the larger part and one pass closes them.
    std::vector<std::unique_ptr<SceneObject>> objects_;
    size_t holes_ = 0;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
namespace detail {
template <typename F>
void VisitDepthFirst(SceneObject* o, F&& f) {
    f(o);
    for (Transform* child : o->GetTransform().Children()) VisitDepthFirst(&child->Owner(), f);
}

template <typename F>
bool VisitActiveDepthFirst(SceneObject* o, F&& f) {
    if (!o->ActiveInHierarchy()) return false;
    if (f(o)) return true;
    for (Transform* child : o->GetTransform().Children())
        if (VisitActiveDepthFirst(&child->Owner(), f)) return true;
    return false;
}
}  // namespace detail

template <typename F>
void Scene::ForEachObject(F&& f) const {
    const std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) detail::VisitDepthFirst(root, f);
}

template <typename F>
bool Scene::ForEachActiveObjectUntil(F&& f) const {
    const std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots)
        if (detail::VisitActiveDepthFirst(root, f)) return true;
    return false;
}
}  // namespace engine
