#include "game/runtime.h"

#include <utility>

#include "core/design/design_data_loader.h"
#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/net/network_system.h"
#include "engine/physics/physics_system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/click_dispatcher.h"
#include "game/autopilot.h"

namespace game {
namespace {

bool OpenDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    engine::DataFolder::Current().SetPath(folder);
    if (!engine::DataFolder::Current().Create()) return false;
    engine::Preferences::SetCurrent(std::make_shared<engine::Preferences>(engine::DataFolder::Current()));
    return true;
}

}  // namespace

Runtime::~Runtime() = default;

std::unique_ptr<Runtime> BuildRuntime(RuntimeOptions options) {
    if (!OpenDataFolder(std::exchange(options.dataFolder, {}))) return nullptr;
    auto owned = std::make_unique<engine::Engine>(options.clock ? std::move(options.clock)
                                                                : std::make_unique<engine::ManualClock>());
    engine::Engine& engine = *owned;
    std::unique_ptr<Runtime> runtime = BuildRuntime(engine, std::move(options));
    runtime->owned_ = std::move(owned);
    return runtime;
}

std::unique_ptr<Runtime> BuildRuntime(engine::Engine& engine, RuntimeOptions options) {
    if (!OpenDataFolder(options.dataFolder)) return nullptr;
    std::unique_ptr<Runtime> runtime(new Runtime(engine));
    runtime->input_ = &engine.AddSystem(std::make_unique<engine::InputSystem>());
    runtime->input_->SetClickHandler([](const std::string& path) { return engine::ClickDispatcher::Click(path); });
    if (options.timeline) runtime->input_->Play(std::move(*options.timeline));
    if (options.autopilot) runtime->pilot_ = &engine.AddSystem(std::make_unique<Autopilot>());
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    engine.AddSystem(std::make_unique<engine::NavigationSystem>());
    engine.AddSystem(std::make_unique<engine::AnimationSystem>());
    runtime->network_ = &engine.AddSystem(std::make_unique<engine::NetworkSystem>());
    runtime->network_->SetTimeServiceUrl(options.timeUrl);
    engine.Assets().SetContentRoot(options.contentRoot);
    gameplay::DesignDataLoader(options.contentRoot).Register(engine.Assets());
    RegisterGameScenes(engine);
    if (options.firstScene) engine.Scenes().LoadSceneNow(*options.firstScene);
    return runtime;
}

}  // namespace game
