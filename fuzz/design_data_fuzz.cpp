// The design-data files: the input stands for every one of them in turn.
#include "core/design/design_data_loader.h"
#include "fuzz/fuzz_support.h"

// Writes the same bytes under each listed design-data path, then calls the loaders one after
// another and traps if one comes back empty, so even damaged content has to yield an object. The
// files are overwritten on each run, which keeps one input's content out of the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using gameplay::DesignDataLoader;
    const std::filesystem::path root = fuzz::Scratch() / "content";
    for (std::string_view path :
         {DesignDataLoader::kGameDataPath, DesignDataLoader::kPlayerDataPath, DesignDataLoader::kBMDataPath,
          DesignDataLoader::kFarmDataPath, DesignDataLoader::kSmallMeatFarmPath,
          DesignDataLoader::kPurpleFragmentFarmPath, DesignDataLoader::kMiniBotCatcherDataPath,
          DesignDataLoader::kMiniBotDeliverDataPath, DesignDataLoader::kResourcesDataPath,
          DesignDataLoader::kQuestDataPath})
        fuzz::WriteInput(root / (std::string(path) + ".json"), data, size);
    // Made after the files are written, so that whatever it reads, now or in the calls below, is
    // this input.
    const DesignDataLoader loader(root);
    if (!loader.LoadGameData() || !loader.LoadPlayerData() || !loader.LoadBMData() || !loader.LoadResourcesData() ||
        !loader.LoadQuestData())
        __builtin_trap();  // never null
    for (auto type : {gameplay::FarmType::farmMeat, gameplay::FarmType::smallMeatFarm,
                      gameplay::FarmType::purpleFragmentFarm})
        if (!loader.LoadFarmData(type)) __builtin_trap();
    for (auto type : {gameplay::MiniBotType::Catcher, gameplay::MiniBotType::Deliver})
        if (!loader.LoadMiniBotData(type)) __builtin_trap();
    return 0;
}
