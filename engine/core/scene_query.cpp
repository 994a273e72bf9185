#include "engine/core/scene_query.h"

namespace engine {
namespace {

template <typename Pred>
SceneObject* FirstActive(Pred pred) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        SceneObject* found = nullptr;
        scene->ForEachObject([&](SceneObject* o) {
            if (!found && !o->IsDestroyed() && o->ActiveInHierarchy() && pred(*o)) found = o;
        });
        if (found) return found;
    }
    return nullptr;
}

// Whether the object's path (SceneObject::Path: the names from its root down to it, joined by '/') is `path`,
// compared from the end without building the path string.
bool PathIs(const SceneObject& object, std::string_view path) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const std::string& name = node->Name();
        if (!path.ends_with(name)) return false;
        path.remove_suffix(name.size());
        if (!node->Parent()) return path.empty();
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
    return false;
}

}  // namespace

SceneObject* FindObject(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos)
        return FirstActive([&](const SceneObject& o) { return PathIs(o, nameOrPath); });
    return FirstActive([&](const SceneObject& o) { return o.Name() == nameOrPath; });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FirstActive([&](const SceneObject& o) { return o.Tag() == tag; });
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        scene->ForEachObject([&](SceneObject* o) {
            if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Tag() == tag) out.push_back(o);
        });
    return out;
}

}  // namespace engine
