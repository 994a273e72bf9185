// Quest progress reports on the shipped default level in the app's runtime.
//
//   BM_QuestReport/N  one CollectResources report while a quest of N objectives runs, each matching the report
//                     and far from done, with the quest window and the mini panel showing their rows: the
//                     matching, the clamp and the refresh of every row and of the header
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "engine/log/log.h"
#include "game/game_scenes.h"
#include "game/runtime.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"

using namespace gameplay;

namespace {

void BM_QuestReport(benchmark::State& state) {
    engine::LogCapture quiet;  // "UpdateQuest" is logged on every report
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("silkhunt-quest-bench-" + std::to_string(std::random_device{}()));
    {
        game::RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.dataFolder = folder;
        options.firstScene = game::kMainSceneIndex;
        std::unique_ptr<game::Runtime> runtime = game::BuildRuntime(std::move(options));
        if (!runtime) return state.SkipWithError("the data folder cannot be created");
        runtime->Engine().RunFrame(1.0 / 60.0);

        QuestManager& quests = *QuestManager::Instance();
        Quest quest;
        quest.QuestTitle = "Bench";
        quest.QuestType = QuestsTypes::CollectResources;
        quest.QuestObjectives.Objectives.resize(static_cast<std::size_t>(state.range(0)));
        quest.ApplyType();
        for (auto& objective : quest.QuestObjectives.Objectives)
            objective.RequiredResources = {ResourceType::Meat, std::numeric_limits<int32_t>::max()};
        quests.questData->Quests = {quest};
        UIManager::Instance()->ActivateQuestMenu(true);

        for (auto _ : state) quests.UpdateQuest(QuestsTypes::CollectResources, 1, {.resourceType = ResourceType::Meat});
        state.SetItemsProcessed(state.iterations());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_QuestReport)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
