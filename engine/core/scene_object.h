#pragma once
// A scene object: name, tag, layer, an own active flag, a node and its components.
// Active in the hierarchy = its own flag and every ancestor's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class SceneObject final : public Object {
public:
    // Creates an object in the scene that is being built (or the active scene), under `parent` when given.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer & 31;
        transform_.NoteWatchedChange();
    }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const;
    Scene* GetScene() const { return scene_; }
    // Name of the template this object was instantiated from (its root only); empty otherwise.
    const std::string& TemplateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }
    // "Parent/Child/Grandchild" from the scene root.
    std::string Path() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        SetFrameHooks(*raw, FrameHooks::Of<T>());
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    // Depth-first over this object and its descendants; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (auto* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() {
        for (SceneObject* o = this; o; o = o->Parent())
            if (o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Deferred to the end of the frame; the object and its subtree read as destroyed from the call on.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(SceneObject* object);

    // Keeps the object (moved to the scene root) across scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    explicit SceneObject(std::string name);
    static void SetFrameHooks(Component& c, std::uint8_t hooks);
    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component& c);
    void MarkSubtreeDestroyed();
    void RefreshActiveInHierarchy();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform transform_;
    Scene* scene_ = nullptr;
    std::string templateName_;
    std::vector<std::unique_ptr<Component>> components_;
    static constexpr std::size_t kNotQueued = static_cast<std::size_t>(-1);
    std::size_t destroyIndex_ = kNotQueued;  // in World's queue of objects to destroy
    std::size_t sceneIndex_ = 0;             // in its scene's list of objects
};

}  // namespace engine
