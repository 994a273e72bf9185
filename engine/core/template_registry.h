#pragma once
// Templates: named recipes that build an object tree. Instantiating one runs the recipe inside a build batch,
// places the root, then wakes the new objects inside the call.
#include <functional>
#include <map>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class SceneObject;
class Transform;
class World;

struct TemplateInfo {
    std::string rootName;
    Vector3 rootScale{1, 1, 1};
};

class TemplateRegistry {
public:
    using Recipe = std::function<SceneObject*()>;
    explicit TemplateRegistry(World& world) : world_(world) {}

    void Register(std::string name, TemplateInfo info, Recipe recipe);
    bool Has(const std::string& name) const { return templates_.count(name) != 0; }
    // The root's values without instantiating; null when unknown.
    const TemplateInfo* Info(const std::string& name) const;

    SceneObject* Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    SceneObject* Instantiate(const std::string& name, Transform* parent = nullptr);

private:
    SceneObject* Build(const std::string& name, Transform* parent, const Vector3* position,
                       const Quaternion* rotation);
    struct Entry {
        TemplateInfo info;
        Recipe recipe;
    };
    World& world_;
    std::map<std::string, Entry> templates_;
};

}  // namespace engine
