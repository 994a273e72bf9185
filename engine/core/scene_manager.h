#pragma once
// Scenes registered by build index with a builder that creates their objects. A synchronous load takes effect
// at the end of the frame; an asynchronous one reports progress 0 to 0.9 while held, and once activation is
// allowed it completes at the end of a frame with progress 1. Loading replaces every loaded scene; objects
// marked to survive scene loads live in the persistent scene, which is searched last.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Scene;
class SceneObject;
class World;

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int buildIndex_ = -1;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Progress an asynchronous load makes per frame before it is held at 0.9.
    static constexpr float kAsyncProgressPerFrame = 0.3f;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;

    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the loaded scenes at once; for the engine's start and for tests.
    void LoadSceneNow(int buildIndex);

    Scene* ActiveScene() const { return active_; }
    Scene& PersistentScene() const { return *persistent_; }
    // The scene new objects go to: the one being built, else the active one (a blank one is made if none).
    Scene& TargetScene();
    // Loaded scenes in order, the persistent scene last.
    std::vector<Scene*> LoadedScenes() const;
    // Visits the loaded scenes in the same order, without making a list (for every-frame readers).
    template <typename F>
    void ForEachLoadedScene(F&& visit) const {
        for (const auto& scene : scenes_) visit(*scene);
        visit(*persistent_);
    }

    void MarkPersistent(SceneObject& object);

    // End of frame: advances asynchronous loads and applies a due load.
    void EndOfFrame();
    // Unloads everything, the persistent scene included (engine shutdown).
    void UnloadAll();

    Event<Scene&>& SceneLoaded() { return sceneLoaded_; }

private:
    struct Registration {
        std::string name;
        Builder builder;
    };
    void Apply(int buildIndex);
    void UnloadScene(Scene& scene);

    World& world_;
    std::map<int, Registration> registrations_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::optional<int> pendingLoad_;
    std::shared_ptr<AsyncOperation> async_;
    Event<Scene&> sceneLoaded_;
};

}  // namespace engine
