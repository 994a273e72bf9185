#include "engine/core/scene_query.h"

namespace engine {
namespace {

template <typename Pred>
SceneObject* FirstActive(Pred pred) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        SceneObject* found = nullptr;
        if (scene->ForEachActiveObjectUntil([&](SceneObject* o) {
                if (!o->IsDestroyed() && pred(*o)) found = o;
                return found != nullptr;
            }))
            return found;
    }
    return nullptr;
}

// The first active object below `node` (whose name matched the segment before `rest`) along the remaining
// segments of `rest`, siblings in hierarchy order; `last` when `node` is the end of the path. Only the
// branches whose names match are visited, and none below an inactive object (nothing there is active).
SceneObject* AlongPath(SceneObject* node, std::string_view rest, bool last) {
    if (last) return !node->IsDestroyed() && node->ActiveInHierarchy() ? node : nullptr;
    if (!node->ActiveInHierarchy()) return nullptr;
    const size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    const std::string_view remainder = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (Transform* child : node->GetTransform().Children())
        if (child->Owner().Name() == segment)
            if (SceneObject* found = AlongPath(&child->Owner(), remainder, slash == std::string_view::npos))
                return found;
    return nullptr;
}

// The first active object whose path (SceneObject::Path: the names from its root down to it, joined by '/') is
// `path`, in hierarchy order.
SceneObject* FirstActiveAtPath(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (SceneObject* object : scene->Roots())
            if (object->Name() == root)
                if (SceneObject* found = AlongPath(object, rest, false)) return found;
    return nullptr;
}

}  // namespace

SceneObject* FindObject(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos)
        return FirstActiveAtPath(nameOrPath);
    return FirstActive([&](const SceneObject& o) { return o.Name() == nameOrPath; });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FirstActive([&](const SceneObject& o) { return o.Tag() == tag; });
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        scene->ForEachActiveObjectUntil([&](SceneObject* o) {
            if (!o->IsDestroyed() && o->Tag() == tag) out.push_back(o);
            return false;
        });
    return out;
}

}  // namespace engine
