/*
 * Looks up a named recipe and runs it between BeginBuild and EndBuild, so the tree is parented and
 * placed before the batch closes. Both Instantiate overloads go through Build, which takes null
 * pointers to mean that the recipe's own placement stays.
 */
#include "engine/core/template_registry.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateInfo info, Recipe recipe) {
    templates_[std::move(name)] = {std::move(info), std::move(recipe)};
}

const TemplateInfo* TemplateRegistry::Info(const std::string& name) const {
    auto it = templates_.find(name);
    // Points into the map entry, so registering the same name again changes the values seen
    // through it.
    return it == templates_.end() ? nullptr : &it->second.info;
}

SceneObject* TemplateRegistry::Build(const std::string& name, Transform* parent, const Vector3* position,
                                     const Quaternion* rotation) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("Template '" + name + "' is not registered.");
        return nullptr;
    }
    world_.BeginBuild();
    Recipe recipe = it->second.recipe;  // a recipe may register templates
    SceneObject* root = recipe();
    if (root) {
        root->SetTemplateName(name);
        // Parenting comes first because the position and rotation are world values, converted
        // through the parent. Keeping local values here lets an unplaced root sit relative to its
        // parent as the recipe set it.
        if (parent) root->GetTransform().SetParent(parent, false);
        if (position) root->GetTransform().SetPositionAndRotation(*position, *rotation);
    }
    world_.EndBuild();
    return root;
}

SceneObject* TemplateRegistry::Instantiate(const std::string& name, Transform* parent) {
    return Build(name, parent, nullptr, nullptr);
}

SceneObject* TemplateRegistry::Instantiate(const std::string& name, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent) {
    return Build(name, parent, &position, &rotation);
}

}  // namespace engine
