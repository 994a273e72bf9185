// The level file.
#include "fuzz/fuzz_support.h"
#include "game/level_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Scratch();  // silences the log
    if (const auto level = level::LevelLoader::Parse(fuzz::Text(data, size), "fuzz")) {
        (void)level::LevelLoader::Validate(*level);
    }
    // Parse reads the bytes from memory, whereas LoadOrFallback takes a path, so the same input is
    // written to a file to reach that second way in.
    const std::filesystem::path file = fuzz::Scratch() / "level.json";
    fuzz::WriteInput(file, data, size);
    (void)level::LevelLoader::LoadOrFallback(file);
    return 0;
}
