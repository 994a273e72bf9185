// Cost of writing the save file with the full shipped design data: serialising the ten records, the
// pretty-printed text and the atomic write (temporary file, flush, rename).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/economy/data_manager.h"
#include "core/design/design_data_loader.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

using namespace studio;
using namespace gameplay;

namespace {

const std::filesystem::path kContent = std::filesystem::path(SILK_CONTENT_DIR);

// Drops the log lines of every save.
class QuietSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

// Each run works in its own temporary folder with a random suffix, so two runs at once do not
// write to the same data.json. Setup and cleanup sit outside the timed loop.
void BM_SaveFileWrite(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("silkhunt-save-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // Installed before the engine exists so that its setup lines are dropped too; the old sink is
    // kept so it can be put back at the end.
    const auto previousSink = engine::Log::SetSink(std::make_shared<QuietSink>());
    {
        // The inner block destroys the engine before the sink is restored and the folder is
        // deleted.
        engine::Engine eng;
        // The folder and the design data are in place before LoadSceneNow runs the callback that
        // creates the DataManager.
        eng.Storage().SetFolder(folder);
        DesignDataLoader(kContent).Register(eng.Assets());
        DataManager* data = nullptr;
        eng.Scenes().Register(0, "Bench", [&] {
            data = engine::SceneObject::Create("DataManager")->AddComponent<DataManager>();
        });
        eng.Scenes().LoadSceneNow(0);

        bool ok = true;
        // The save stands left of && so that it still runs after a failure; the other way round,
        // one failed save would turn the remaining iterations into empty ones. One failure keeps
        // ok false.
        for (auto _ : state) ok = data->SaveAllDataToJson() && ok;
        if (!ok) state.SkipWithError("a save failed");
        // Measured once, on the last file written, and counted for each iteration: 1000 saves of a
        // 50,000 byte file report 50,000,000 bytes.
        const auto bytes = static_cast<double>(std::filesystem::file_size(folder / "data.json"));
        state.counters["bytes"] = bytes;
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    }
    engine::Log::SetSink(previousSink);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond);

// The text alone, without the file system.
void BM_SaveFileText(benchmark::State& state) {
    const auto previousSink = engine::Log::SetSink(std::make_shared<QuietSink>());
    engine::Engine eng;
    DesignDataLoader(kContent).Register(eng.Assets());
    DataManager* data = nullptr;
    eng.Scenes().Register(0, "Bench", [&] {
        data = engine::SceneObject::Create("DataManager")->AddComponent<DataManager>();
    });
    eng.Scenes().LoadSceneNow(0);
    std::size_t size = 0;
    for (auto _ : state) {
        // The string is built and freed inside the loop, so its allocation is part of the measured
        // time.
        std::string text = data->SaveFileText();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
    engine::Log::SetSink(previousSink);
}
BENCHMARK(BM_SaveFileText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
