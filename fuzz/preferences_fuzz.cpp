// The preference file: whatever it holds, opening the store neither crashes nor keeps a value it cannot save.
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::Scratch() / "preferences";
    std::filesystem::remove_all(folder);
    fuzz::WriteInput(folder / engine::Preferences::kFileName, data, size);
    engine::Preferences preferences{engine::DataFolder(folder)};
    preferences.SetInt("fuzz", 1);
    if (!preferences.Save()) __builtin_trap();
    // What was kept reads back the same.
    engine::Preferences reopened{engine::DataFolder(folder)};
    if (reopened.GetInt("fuzz") != 1 || reopened.HasUnsavedChanges()) __builtin_trap();
    return 0;
}
