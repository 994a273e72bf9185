/*
 * Swaps scenes by tearing down the loaded ones and running the registered builder for the next.
 * LoadScene and LoadSceneAsync just record a request, and EndOfFrame hands a due one to Apply,
 * while LoadSceneNow applies at once. During a builder, building_ points at its scene, so
 * TargetScene steers newly created objects there. The persistent scene is held apart from scenes_,
 * so Apply leaves its objects alone.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    registrations_[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) const { return registrations_.count(buildIndex) != 0; }

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered.");
        return;
    }
    // A later request in the same frame overwrites this one, so the last index wins.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered.");
        // An unknown index yields an operation that is already done with progress still 0, so a
        // caller polling IsDone does not wait forever.
        op->done_ = true;
        return op;
    }
    async_ = op;
    return op;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered.");
        return;
    }
    Apply(buildIndex);
}

Scene& SceneManager::TargetScene() {
    if (building_) return *building_;
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::MarkPersistent(SceneObject& object) {
    // Detaching makes the object a root of its present scene and keeps its world placement; the
    // root-list move below relies on that.
    if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr, true);
    Scene* from = object.GetScene();
    if (from == persistent_.get()) return;
    // Move the whole subtree.
    std::vector<SceneObject*> subtree;
    detail::VisitDepthFirst(&object, [&](SceneObject* o) { subtree.push_back(o); });
    from->RemoveRoot(&object);
    for (SceneObject* o : subtree) persistent_->Adopt(from->Release(o));
    persistent_->AddRoot(&object);
}

void SceneManager::EndOfFrame() {
    if (async_ && !async_->done_) {
        // From 0 the value goes 0.3, 0.6, 0.9, so the third call can activate; the clamp holds it
        // at 0.9 while activation is disallowed.
        async_->progress_ = std::min(0.9f, async_->progress_ + kAsyncProgressPerFrame);
        if (async_->progress_ >= 0.9f && async_->allowActivation_) {
            auto op = async_;
            // Both requests are cleared before Apply, so a load the builder asks for survives to a
            // later frame. The local op keeps the operation alive until it is marked done.
            async_.reset();
            pendingLoad_.reset();
            Apply(op->buildIndex_);
            op->progress_ = 1.0f;
            op->done_ = true;
            return;
        }
    }
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        pendingLoad_.reset();
        Apply(index);
    }
}

void SceneManager::UnloadScene(Scene& scene) {
    // A copy, because destroying roots can change the scene's own list during the loop.
    const std::vector<SceneObject*> roots = scene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) world_.DestroyNow(**it);
}

void SceneManager::UnloadAll() {
    for (auto& s : scenes_) UnloadScene(*s);
    UnloadScene(*persistent_);
    scenes_.clear();
    active_ = nullptr;
}

void SceneManager::Apply(int buildIndex) {
    auto it = registrations_.find(buildIndex);
    if (it == registrations_.end()) return;
    for (auto& s : scenes_) UnloadScene(*s);
    scenes_.clear();
    active_ = nullptr;
    scenes_.push_back(std::make_unique<Scene>(buildIndex, it->second.name));
    Scene* scene = scenes_.back().get();
    active_ = scene;
    building_ = scene;
    world_.BeginBuild();
    Builder builder = it->second.builder;  // a builder may register scenes
    builder();
    building_ = nullptr;
    world_.EndBuild();
    // Raised after EndBuild, so listeners get the scene once its build batch is closed.
    sceneLoaded_.Raise(*scene);
}

}  // namespace engine
