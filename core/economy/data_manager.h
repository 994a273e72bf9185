#pragma once
// Owner of the save file "data.json" in the data folder, of the "current" design data assets the game plays
// with and of a pristine "default" copy of each.
//
// Its records and assets are those of the record kinds (core/design/record_kinds.h), handled in their order.
// When it wakes it loads the file once: each of the file's ten records restores its current asset (which
// fields a record restores is each asset's Deserialize); with no file, the current assets take the defaults'
// restored fields. The file is rewritten whole, pretty-printed, by SaveAllDataToJson: on every pause or resume
// notification and on quit and whenever the player enters a base or building zone, each time after flushing the
// preference store, so that the live levels and amounts in the store agree with the file and a kill loses
// nothing saved before it. A quest claim paid by the first write and missed by a kill before the second is marked
// in the store (QuestClaimMarks); the marks are dropped, with one more flush, once the file holds the claims.
//
// A write goes to a temporary file that is flushed and then renamed over the old one, so a failed write keeps
// the previous file. A file that is not JSON is reported, kept aside under another name and the game starts
// from the default data (the preference keys are left as they are). A file that lacks a record, or holds a
// record that does not read, restores the other records; the asset of such a record takes its default data,
// and a file with an unreadable record is kept aside too. Nothing here stops the game.
#include <memory>
#include <string>
#include <string_view>

#include "core/design/bm_data.h"
#include "core/economy/data_container.h"
#include "core/design/farm_data.h"
#include "core/design/game_data.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "core/design/quest_data.h"
#include "core/design/resources_data.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class DataManager : public studio::BehaviourSingleton<DataManager> {
public:
    static constexpr std::string_view kTypeName = "DataManager";
    static constexpr std::string_view saveFileName = "data.json";

    // Left unset, a current asset is the game manager's (one in the loaded scenes) or the registry's at its
    // resource path; a default asset is the registry's independent copy under "defaults/".
    std::shared_ptr<GameData> CurrentGameData;
    std::shared_ptr<GameData> DefaultGameData;
    std::shared_ptr<MiniBotData> CurrentMiniBotCatcherData;
    std::shared_ptr<MiniBotData> DefaultMiniBotCatcherData;
    std::shared_ptr<MiniBotData> CurrentMiniBotDeliverData;
    std::shared_ptr<MiniBotData> DefaultMiniBotDeliverData;
    std::shared_ptr<FarmData> CurrentFarmData;
    std::shared_ptr<FarmData> DefaultFarmData;
    std::shared_ptr<FarmData> CurrentSmallMeatFarmData;
    std::shared_ptr<FarmData> DefaultSmallMeatFarmData;
    std::shared_ptr<FarmData> CurrentPurpleFragmentFarmData;
    std::shared_ptr<FarmData> DefaultPurpleFragmentFarmData;
    std::shared_ptr<BMData> CurrentBMData;
    std::shared_ptr<BMData> DefaultBMData;
    std::shared_ptr<PlayerData> CurrentPlayerData;
    std::shared_ptr<PlayerData> DefaultPlayerData;
    std::shared_ptr<ResourcesData> CurrentResourcesData;
    std::shared_ptr<ResourcesData> DefaultResourcesData;
    std::shared_ptr<QuestData> CurrentQuestData;
    std::shared_ptr<QuestData> DefaultQuestData;

    // The records last loaded or saved.
    DataContainer allData;

    // Reads the save file, then the quest claims marked in the preference store (core/economy/quest_claim_marks.h).
    void LoadData();
    void LoadDefaultData();
    // Flushes the preference store (the live levels and amounts) and writes the file from the current assets;
    // false (logged, the previous files kept) when either write failed.
    bool SaveAllDataToJson();
    // Whether the last save left something unsaved: the app reports it at exit.
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // Deletes every preference key, restores the defaults and deletes the save file.
    void ResetData();
    // The save file's full path; empty when no data folder is set.
    std::string GetSaveFilePath() const;
    // The file's text as SaveAllDataToJson writes it.
    std::string SaveFileText();

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ReadSaveFile();
    bool AssetsResolved() const;
    // Fills the unset asset fields (see above).
    void ResolveAssets();
    void SeedUpgradeLevelKeys() const;
    void FillRecords();

    bool lastSaveFailed_ = false;
};

}  // namespace gameplay
