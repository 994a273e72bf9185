/*
 * Starts the game by wiring an engine in a fixed order: storage, systems, content, scene list,
 * first scene. One overload creates the engine and hands it to the other, which does all the
 * wiring; the runtime then either owns that engine or merely points at the caller's. The
 * autopilot's chores are registered as factories that make a new goal each time, with shared
 * memory objects carrying what must survive between goals.
 */
#include "game/runtime.h"

#include <utility>

#include "core/design/design_data_loader.h"
#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"
#include "game/quest_claim_goal.h"
#include "game/shop_goal.h"
#include "game/building_goals.h"
#include "game/mini_bot_shopping_goal.h"
#include "game/upgrade_shopping_goal.h"
#include "engine/net/network_system.h"
#include "engine/physics/physics_system.h"
#include "engine/services/offline_services.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/pointer_router.h"
#include "game/autopilot.h"
#include "game/autopilot_ads.h"
#include "kit/lm_settings_store.h"
#include "menus/interface/menu_feedback.h"

namespace game {
namespace {

// Creates `folder` and makes it the engine's data folder, with the offline outside services writing into it.
// An empty folder keeps the engine's storage and services as they are.
bool OpenDataFolder(engine::Engine& engine, const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    // Creation comes before the switch of storage, so a failure leaves the engine's folder and
    // services unchanged.
    if (!engine::DataFolder(folder).Create()) return false;
    engine.Storage().SetFolder(folder);
    engine::InstallOfflineServices(engine);
    return true;
}

}  // namespace

// Defined here because the header only forward-declares the engine, and destroying the owning
// pointer needs the complete type.
Runtime::~Runtime() = default;

std::unique_ptr<Runtime> BuildRuntime(RuntimeOptions options) {
    auto owned = std::make_unique<engine::Engine>(options.clock ? std::move(options.clock)
                                                                : std::make_unique<engine::ManualClock>());
    engine::Engine& engine = *owned;
    // Declared after the engine's owner, so on an early exit the runtime is destroyed first.
    std::unique_ptr<Runtime> runtime = BuildRuntime(engine, std::move(options));
    if (!runtime) return nullptr;
    // Moving the owner does not move the engine, so the pointers the runtime already holds stay
    // valid.
    runtime->owned_ = std::move(owned);
    return runtime;
}

std::unique_ptr<Runtime> BuildRuntime(engine::Engine& engine, RuntimeOptions options) {
    if (!OpenDataFolder(engine, options.dataFolder)) return nullptr;
    // The constructor is private and open to this friend, which std::make_unique is not.
    std::unique_ptr<Runtime> runtime(new Runtime(engine));
    gameplay::MenuFeedback::Install(engine);
    // The engine owns the system; the runtime keeps a plain pointer for its accessors.
    runtime->input_ = &engine.AddSystem(std::make_unique<engine::InputSystem>());
    runtime->input_->SetClickHandler([](const std::string& path) { return engine::ClickDispatcher::Click(path); });
    engine.AddSystem(std::make_unique<engine::PointerRouter>());
    runtime->input_->SetPressStartsOnControl(&engine::PointerRouter::StartsOnInterface);
    if (options.timeline) runtime->input_->Play(std::move(*options.timeline));
    if (options.autopilot) {
        runtime->pilot_ = &engine.AddSystem(std::make_unique<Autopilot>());
        // The building chores first: the upgrade menu's zone beside the base is where the hunt starts again.
        AddBuildingGoals(*runtime->pilot_);
        runtime->pilot_->EveryDelivery([] { return std::make_unique<UpgradeShoppingGoal>(); });
        // The capture is evaluated once, when the factory is made, so all its goals share one
        // memory: if the first sets chainOver, the third still sees it. Creating the memory inside
        // the body would reset it for each goal.
        runtime->pilot_->EveryDelivery([memory = std::make_shared<QuestClaimGoal::Memory>()] {
            return std::make_unique<QuestClaimGoal>(memory);
        });
        engine.AddSystem(std::make_unique<AdOfferPilot>());
        runtime->pilot_->EveryDelivery(
            [memory = std::make_shared<ShopGoal::Memory>()] { return std::make_unique<ShopGoal>(memory); });
        // Shared in the same way, so a bot price read on one visit is known to the goal made after
        // the next delivery.
        runtime->pilot_->EveryDelivery([memory = std::make_shared<MiniBotShoppingGoal::Memory>()] {
            return std::make_unique<MiniBotShoppingGoal>(memory);
        });
    }
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    engine.AddSystem(std::make_unique<engine::NavigationSystem>());
    engine.AddSystem(std::make_unique<engine::AnimationSystem>());
    runtime->network_ = &engine.AddSystem(std::make_unique<engine::NetworkSystem>());
    runtime->network_->SetTimeServiceUrl(options.timeUrl);
    engine.Assets().SetContentRoot(options.contentRoot);
    // An empty path leaves the store's deployment file as it was, rather than clearing it.
    if (!options.kitConfig.empty()) kit::LMSettingsStore::Current().SetDeploymentFile(options.kitConfig);
    gameplay::DesignDataLoader(options.contentRoot).Register(engine.Assets());
    RegisterGameScenes(engine);
    // Comes last because the scene loads at once and needs the systems, content and scene list in
    // place. The test is for presence, so index 0 loads as well.
    if (options.firstScene) engine.Scenes().LoadSceneNow(*options.firstScene);
    return runtime;
}

}  // namespace game
