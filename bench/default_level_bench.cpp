// The shipped default level in the app's runtime, on a manual clock in frames of 1/60 s.
//
//   BM_DefaultLevelFrame     one full frame while 200 creatures roam and the spider, its catching-tentacles
//                            upgrade at the maximum, holds as many targets as it can (the creatures are made too tough
//                            to die, so that the catch goes on for the whole run)
//   BM_DefaultLevelFrameWithUpgradeMenu  the same frame with the HUD and the upgrade menu open
//   BM_DefaultLevelFrameWithSequence  the same frame while sequence chains play one after another: the camera
//                            flies to an area gate and back to the spider, the caption panel up, the HUD hidden
//   BM_DefaultLevelEverySpawnerFull  one frame with every area unlocked (its gate sequence under way) and every
//                            spawner's zone full, the spider walking among the creatures of the first area
//   BM_DefaultLevelFrameWithBots/N  the catch frame with the spider's extra threads at the maximum too and N
//                            catcher bots (0 or 10) catching among the creatures
//   BM_HeadlessFastForward   frames of the level as shipped, played by the autopilot; items per second are
//                            the frames per second a headless fast-forward reaches
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_manager.h"
#include "core/flow/game_manager.h"
#include "core/design/player_data.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/creatures/spawner.h"
#include "core/world/area.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/template_registry.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "game/autopilot.h"
#include "game/game_scenes.h"
#include "game/menu_interface.h"
#include "menus/interface/ui_manager.h"
#include "menus/sequences/sequence_manager.h"
#include "game/runtime.h"
#include "bench/default_level_catch.h"

using namespace studio;
using namespace gameplay;

namespace {

using namespace benchlevel;

// Starts the next sequence chain once the last one has finished, so that one is always playing.
void KeepASequencePlaying(engine::Transform& focus) {
    SequenceManager* sequences = SequenceManager::InstanceOrNull();
    if (sequences && sequences->IsSequenceFinished()) sequences->PlaySequence("Unlock Area", &focus, "Area unlocked");
}

// The catch road's frame; with `menuOpen`, the upgrade menu is open over the HUD the whole time; with
// `sequence`, sequence chains play one after another.
void RunCatchFrames(benchmark::State& state, bool menuOpen, bool sequence = false) {
    engine::LogCapture quiet;  // keeps the per-frame log lines of the game out of the figures
    ScratchFolder folder;
    std::unique_ptr<game::Runtime> runtime = StartMainScene(false, folder);
    if (!runtime) return state.SkipWithError("the data folder cannot be created");
    engine::Engine* eng = &runtime->Engine();
    PrepareCatch(*eng);
    if (menuOpen)
        if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivatePlayerUpgrade(true);
    // The first area's gate, some 20 m from the spider; the base when the level has no such gate.
    engine::SceneObject* focus = engine::FindObject("Level/Areas/area1/Gates/GateBaseArea1");
    if (!focus) focus = engine::FindObject("Level/MainBase");
    if (sequence && !focus) return state.SkipWithError("the level has no gate or base to fly to");
    if (sequence) SequenceManager::Instance()->isCurrentSeqenceFinished = true;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        if (sequence) KeepASequencePlaying(focus->GetTransform());
        eng->RunFrame(kFrame);
    }
    for (auto _ : state) {
        if (sequence) KeepASequencePlaying(focus->GetTransform());
        eng->RunFrame(kFrame);
    }

    const CatchRange* range = CatchRange::Instance();
    state.counters["creatures"] = static_cast<double>(engine::FindObjectsOfType<EnemyController>().size());
    state.counters["targets"] = range ? static_cast<double>(range->targets.size()) : 0.0;
    state.counters["maxTargets"] = range ? static_cast<double>(range->maxTargets) : 0.0;
    const engine::SceneObject* menu = engine::FindObject(game::MenuInterface::kUpgradeMenuPath);
    state.counters["menuOpen"] = menu ? 1.0 : 0.0;
}

void BM_DefaultLevelFrame(benchmark::State& state) { RunCatchFrames(state, false); }
BENCHMARK(BM_DefaultLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_DefaultLevelFrameWithUpgradeMenu(benchmark::State& state) { RunCatchFrames(state, true); }
BENCHMARK(BM_DefaultLevelFrameWithUpgradeMenu)->Unit(benchmark::kMicrosecond);

void BM_DefaultLevelFrameWithSequence(benchmark::State& state) { RunCatchFrames(state, false, true); }
BENCHMARK(BM_DefaultLevelFrameWithSequence)->Unit(benchmark::kMicrosecond);
void BM_DefaultLevelEverySpawnerFull(benchmark::State& state) {
    engine::LogCapture quiet;
    ScratchFolder folder;
    std::unique_ptr<game::Runtime> runtime = StartMainScene(false, folder);
    if (!runtime) return state.SkipWithError("the data folder cannot be created");
    engine::Engine* eng = &runtime->Engine();
    eng->RunFrame(kFrame);
    for (Area* area : engine::FindObjectsOfType<Area>()) area->UnlockArea();
    for (int i = 0; i < kGrowFrames; ++i) eng->RunFrame(kFrame);
    if (PlayerStates* states = PlayerStates::Instance()) states->GetTransform().SetPosition({-11, -0.77f, 30});
    for (int i = 0; i < kWarmUpFrames; ++i) eng->RunFrame(kFrame);
    for (auto _ : state) eng->RunFrame(kFrame);
    state.counters["creatures"] = static_cast<double>(engine::FindObjectsOfType<EnemyController>().size());
}
BENCHMARK(BM_DefaultLevelEverySpawnerFull)->Unit(benchmark::kMicrosecond);

// The spider's extra threads per target (group attack) at the maximum level too.
void MaximiseThreads() {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game || !game->GetPlayerData()) return;
    const auto& groupAttack = game->GetPlayerData()->playerData.groupAttack;
    groupAttack->SetCurrentLevel(groupAttack->MaxLevel());
    if (CatchRange* range = CatchRange::Instance()) range->ChangeSilkParts();
}

void BM_DefaultLevelFrameWithBots(benchmark::State& state) {
    engine::LogCapture quiet;
    ScratchFolder folder;
    std::unique_ptr<game::Runtime> runtime = StartMainScene(false, folder);
    if (!runtime) return state.SkipWithError("the data folder cannot be created");
    engine::Engine* eng = &runtime->Engine();
    PrepareCatch(*eng);
    MaximiseThreads();
    // Ten catchers (a pack's grant) when asked, set down among the same creatures.
    MiniBotManager* bots = MiniBotManager::Instance();
    if (state.range(0) > 0) bots->InstanciatePack(IAPManager::IAP_Type::premiumOffer);
    for (std::size_t i = 0; i < bots->catchers.size(); ++i)
        if (engine::SceneObject* bot = bots->catchers[i].Get())
            bot->GetTransform().SetPosition({-16.0f + static_cast<float>(i), -0.77f, 9.0f + static_cast<float>(i % 3) * 3});
    for (int i = 0; i < kWarmUpFrames; ++i) eng->RunFrame(kFrame);
    for (auto _ : state) eng->RunFrame(kFrame);

    const CatchRange* range = CatchRange::Instance();
    state.counters["targets"] = range ? static_cast<double>(range->targets.size()) : 0.0;
    state.counters["maxParts"] = range ? static_cast<double>(range->maxParts) : 0.0;
    double botTargets = 0;
    for (const auto& bot : bots->catchers)
        if (const auto* botRange = bot ? bot->GetComponentInChildren<MiniBotCatchRange>() : nullptr)
            botTargets += static_cast<double>(botRange->targets.size());
    state.counters["bots"] = static_cast<double>(bots->catchers.size());
    state.counters["botTargets"] = botTargets;
}
BENCHMARK(BM_DefaultLevelFrameWithBots)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFastForward(benchmark::State& state) {
    engine::LogCapture quiet;
    ScratchFolder folder;
    std::unique_ptr<game::Runtime> runtime = StartMainScene(true, folder);
    if (!runtime) return state.SkipWithError("the data folder cannot be created");
    engine::Engine* eng = &runtime->Engine();
    for (int i = 0; i < kWarmUpFrames; ++i) eng->RunFrame(kFrame);
    for (auto _ : state) eng->RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations());
    if (const auto* pilot = runtime->Pilot())
        state.counters["deliveries"] = static_cast<double>(pilot->Deliveries());
}
BENCHMARK(BM_HeadlessFastForward)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
