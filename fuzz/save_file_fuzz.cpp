// The save file: read by the data manager of a running game, which is built once per fuzzing process.
#include "core/economy/data_manager.h"
#include "engine/core/engine.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_support.h"
#include "game/runtime.h"

namespace {

gameplay::DataManager& Game() {
    static std::unique_ptr<game::Runtime> runtime = [] {
        game::RuntimeOptions options;
        options.contentRoot = SILK_CONTENT_DIR;
        options.dataFolder = fuzz::Scratch() / "data";
        auto built = game::BuildRuntime(std::move(options));
        if (!built) __builtin_trap();
        for (int i = 0; i < 600 && !gameplay::DataManager::InstanceOrNull(); ++i) built->Engine().RunFrame(1.0 / 60);
        return built;
    }();
    gameplay::DataManager* data = gameplay::DataManager::InstanceOrNull();
    if (!data) __builtin_trap();
    return *data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    gameplay::DataManager& data = Game();
    const engine::FileStore files{engine::DataFolder(fuzz::Scratch() / "data")};
    files.WriteTextAtomic(gameplay::DataManager::saveFileName, fuzz::Text(bytes, size));
    data.LoadData();
    // Whatever was read, the game saves it and reads its own file back.
    if (!data.SaveAllDataToJson()) __builtin_trap();
    data.LoadData();
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::Scratch() / "data"))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            std::filesystem::remove(entry.path());
    return 0;
}
