/*
 * Creates scene objects, keeps their cached active flags right and passes component and destroy
 * events on to the World. Create gives ownership to a scene and links the object under its parent
 * or into the scene's root list. SetActive and Transform::SetParent both end in
 * RefreshActiveInHierarchy, which settles the subtree's flags before the World hears of the
 * change. The static calls go through Engine::Current(), so an engine must exist.
 */
#include "engine/core/scene_object.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Components die before the node they sit on.
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Engine& engine = Engine::Current();
    Scene& scene = parent ? *parent->GetScene() : engine.Scenes().TargetScene();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    scene.Adopt(std::move(object));
    if (parent) {
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
        // A child created under an inactive parent starts inactive in the hierarchy, though its
        // own flag is true.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        scene.AddRoot(raw);
    }
    return raw;
}

SceneObject* SceneObject::Parent() const {
    return transform_.Parent() ? &transform_.Parent()->Owner() : nullptr;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = Parent(); p; p = p->Parent()) path = p->name_ + "/" + path;
    return path;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool was = activeInHierarchy_;
    const SceneObject* parent = Parent();
    // Under an inactive parent this stays false whatever the object's own flag is, so the early
    // return below skips the hooks.
    const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == was) return;
    // Settle the cached flags of the whole subtree first, then run the hooks over it.
    activeInHierarchy_ = now;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (Transform* child : o->transform_.Children()) {
            SceneObject& c = child->Owner();
            // A parent is popped before its children are computed, so its flag is already settled
            // here. A child whose own flag is off stays inactive when the parent turns on.
            c.activeInHierarchy_ = c.activeSelf_ && o->activeInHierarchy_;
            stack.push_back(&c);
        }
    }
    Engine::Current().GetWorld().OnActiveChanged(*this, was);
}

// AddComponent calls this before Attach, so the hooks are already set when the World is told of
// the component.
void SceneObject::SetFrameHooks(Component& c, std::uint8_t hooks) { c.frameHooks_ = hooks; }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before OnComponentAdded, so the World receives a component that already
    // knows its object.
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().GetWorld().OnComponentAdded(c);
}

// Kept out of the header because Component is merely forward-declared there, and the lookup
// templates need this test.
bool SceneObject::IsGone(const Component& c) { return c.IsDestroyed(); }

void SceneObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (Transform* child : transform_.Children()) child->Owner().MarkSubtreeDestroyed();
}

void SceneObject::Destroy(SceneObject* object) {
    if (object) Engine::Current().GetWorld().Destroy(*object);
}

void SceneObject::Destroy(Component* component) {
    if (component) Engine::Current().GetWorld().Destroy(*component);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (object) Engine::Current().GetWorld().DestroyNow(*object);
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (object) Engine::Current().Scenes().MarkPersistent(*object);
}

}  // namespace engine
