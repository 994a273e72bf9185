/*
 * Builds whole runtimes through BuildRuntime and checks what the options lead to. One test turns
 * the engine's system list into short names and compares it with the expected run order, once
 * without and once with the autopilot. The other follows the data folder from the options into the
 * current folder and the preferences, then gives a folder that cannot be created and expects no
 * runtime at all.
 */
#include "game/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/core/storage_system.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_router.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/net/network_system.h"
#include "engine/physics/physics_system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "game/autopilot.h"
#include "game/autopilot_ads.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class RuntimeTest : public testsupport::GameFixture {};

// The names of the runtime's systems in the order they run.
std::vector<std::string> SystemOrder(const engine::Engine& engine) {
    std::vector<std::string> names;
    for (const auto& system : engine.Systems()) {
        const engine::EngineSystem* s = system.get();
        // The systems share one base type, so the concrete type is found by trying casts in turn.
        // A type that no cast matches still adds "other", so an extra system changes the list and
        // the comparison notices it.
        if (dynamic_cast<const engine::StorageSystem*>(s)) names.push_back("storage");
        else if (dynamic_cast<const engine::InputSystem*>(s)) names.push_back("input");
        else if (dynamic_cast<const engine::PointerRouter*>(s)) names.push_back("pointer");
        else if (dynamic_cast<const Autopilot*>(s)) names.push_back("autopilot");
        else if (dynamic_cast<const AdOfferPilot*>(s)) names.push_back("ad offers");
        else if (dynamic_cast<const engine::PhysicsSystem*>(s)) names.push_back("physics");
        else if (dynamic_cast<const engine::NavigationSystem*>(s)) names.push_back("navigation");
        else if (dynamic_cast<const engine::AnimationSystem*>(s)) names.push_back("animation");
        else if (dynamic_cast<const engine::NetworkSystem*>(s)) names.push_back("network");
        else names.push_back("other");
    }
    return names;
}

// The pointer's clicks are routed right after the input; the autopilot runs next, so that its axes win over a timeline's, and its taste
// for ad offers after it, so that a walk to a pick-up wins over the hunt.
TEST_F(RuntimeTest, RunsTheSystemsInTheGamesOrderWithTheAutopilotAfterTheInput) {
    // The runtime is local to the loop body, so the first one is destroyed before the second is
    // built, and the check on the current engine concerns the runtime of its own pass.
    for (const bool autopilot : {false, true}) {
        RuntimeOptions options;
        options.contentRoot = SILK_CONTENT_DIR;
        options.autopilot = autopilot;
        options.timeUrl = "http://time.invalid/";
        options.firstScene = std::nullopt;
        std::unique_ptr<Runtime> runtime = BuildRuntime(std::move(options));
        ASSERT_NE(runtime, nullptr);
        std::vector<std::string> expected = {"storage", "input", "pointer", "physics", "navigation", "animation",
                                             "network"};
        // Index 3 is the place just after "storage", "input" and "pointer", so the two pilots land
        // before "physics" and the list grows from seven names to nine.
        if (autopilot) expected.insert(expected.begin() + 3, {"autopilot", "ad offers"});
        EXPECT_EQ(SystemOrder(runtime->Engine()), expected);
        EXPECT_EQ(runtime->Pilot() != nullptr, autopilot);
        // The option was given with a trailing slash and the service URL is expected without it.
        EXPECT_EQ(runtime->Network().TimeServiceUrl(), "http://time.invalid");
        EXPECT_EQ(&engine::Engine::Current(), &runtime->Engine());
    }
}

TEST_F(RuntimeTest, OpensItsDataFolderAndLoadsTheBootScene) {
    const std::filesystem::path folder = DataPath() / "run";
    RuntimeOptions options;
    options.contentRoot = SILK_CONTENT_DIR;
    options.dataFolder = folder;
    std::unique_ptr<Runtime> runtime = BuildRuntime(std::move(options));
    ASSERT_NE(runtime, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Save data and preferences must share the folder from the options, or a run would leave its
    // state in two places.
    EXPECT_EQ(engine::DataFolder::Current().Path(), folder);
    EXPECT_EQ(engine::Preferences::Current().Folder().Path(), folder);
    EXPECT_NE(engine::FindObject("LoadingCanvas/LoadingBar"), nullptr);

    // A plain file takes the name that the next path needs as a directory, so "taken/run" cannot
    // be created. The temporary stream closes at the end of this statement, so the file exists
    // before the build starts.
    std::ofstream(DataPath() / "taken") << "a file, not a folder";
    RuntimeOptions blocked;
    blocked.contentRoot = SILK_CONTENT_DIR;
    blocked.dataFolder = DataPath() / "taken" / "run";
    // Capturing starts before the build, because the error is logged while BuildRuntime runs.
    engine::LogCapture capture;
    EXPECT_EQ(BuildRuntime(std::move(blocked)), nullptr);
    EXPECT_FALSE(capture->Messages(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game
