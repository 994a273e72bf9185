/*
 * Loads, saves and resets the design data the game plays with. Each pass runs over the record
 * kinds, whose member pointers tie a save key to a current asset, its default and a slot in
 * allData, so one generic lambda serves them all. Loading turns JSON into a checked record and
 * then into asset fields; saving goes the other way. Both resolve the assets first, because the
 * lambdas dereference the asset pointers without a null check.
 */
#include "core/economy/data_manager.h"

#include <optional>

#include "core/design/design_assets.h"
#include "core/design/record_kinds.h"
#include "core/economy/quest_claim_marks.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "engine/storage/record_json.h"

namespace gameplay {

namespace {

engine::FileStore SaveFolder() { return engine::FileStore(engine::DataFolder::Current()); }

// Copies through the serialized record instead of replacing the pointer, so everyone who shares
// the current asset keeps the same object and sees the restored values.
template <typename T>
void Restore(T& current, const T& defaults) {
    current.Deserialize(defaults.Serialize());
}

// A field that is already set is left alone, so an asset assigned beforehand wins over the
// registry.
template <typename Asset>
void ResolveAt(std::shared_ptr<Asset>& field, const std::string& path, Asset (*makeDefault)()) {
    if (!field) field = DesignAssets::Resolve<Asset>(DataManager::kTypeName, path, makeDefault);
}

}  // namespace

// Seeding comes last so that a missing level key takes the value its asset holds after the load,
// not the one from before it.
void DataManager::Init() {
    ResolveAssets();
    LoadData();
    SeedUpgradeLevelKeys();
}

void DataManager::SeedUpgradeLevelKeys() const {
    // Reading a live level writes its design value when the key is missing, so after the load every upgrade's
    // level keys stand in the preference store, not only those of the upgrades played with so far.
    auto seed = [](const auto& properties) {
        for (const auto& property : properties)
            if (property) {
                // The returned levels are ignored; the calls are made for the keys they write.
                property->CurrentLevel();
                property->MaxLevel();
            }
    };
    if (CurrentPlayerData) seed(CurrentPlayerData->playerData.All());
    if (CurrentBMData) seed(CurrentBMData->bmUpgradeData.All());
    if (CurrentMiniBotCatcherData) seed(CurrentMiniBotCatcherData->mrUpgradeData.All());
    if (CurrentMiniBotDeliverData) seed(CurrentMiniBotDeliverData->mrUpgradeData.All());
}

bool DataManager::AssetsResolved() const {
    bool resolved = true;
    ForEachRecordKind([&](const auto& kind) { resolved = resolved && this->*kind.current && this->*kind.defaults; });
    return resolved;
}

// Runs again at the start of loads, default restores and saves; once every pointer is set it
// returns at once. The game manager's assets are taken first, and the registry then fills only
// what is still unset, including kinds for which the manager gave nothing.
void DataManager::ResolveAssets() {
    if (AssetsResolved()) return;
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
        ForEachRecordKind([&](const auto& kind) {
            if (kind.fromGameManager && !(this->*kind.current)) this->*kind.current = kind.fromGameManager(*game);
        });
    }
    ForEachRecordKind([&](const auto& kind) {
        ResolveAt(this->*kind.current, std::string(kind.resourcePath), kind.makeDefault);
    });
    ForEachRecordKind([&](const auto& kind) {
        // The prefix gives the default its own path and so its own object. If both fields shared
        // one asset, restoring the defaults would copy the played values onto themselves.
        const std::string path = std::string(DesignDataLoader::kDefaultsPrefix) + std::string(kind.resourcePath);
        ResolveAt(this->*kind.defaults, path, kind.makeDefault);
    });
}

std::string DataManager::GetSaveFilePath() const {
    const std::optional<std::filesystem::path> path = engine::DataFolder::Current().Resolve(saveFileName);
    return path ? path->string() : std::string{};
}

// The marks go on after the records, since a restored quest record may still show a paid quest as
// unclaimed. This also holds when the read fell back to default data.
void DataManager::LoadData() {
    ReadSaveFile();
    if (CurrentQuestData) QuestClaimMarks::ApplyTo(*CurrentQuestData);
}

// Falls back in two steps: a file that is absent, unreadable or not an object puts all assets on
// their defaults and returns, while a missing or invalid record resets just its own asset.
void DataManager::ReadSaveFile() {
    ResolveAssets();
    const engine::FileStore store = SaveFolder();
    const std::string file(saveFileName);
    if (!store.Exists(saveFileName)) {
        engine::Log::Warning("Save Json file not found. Using default data.");
        LoadDefaultData();
        return;
    }
    const engine::FileStore::ReadResult read = store.Read(saveFileName);
    // An oversized file is kept apart from the other read failures: it is set aside like damaged
    // JSON, while a file that could not be read stays where it is.
    const bool tooLarge = read.status == engine::FileStore::ReadResult::Status::TooLarge;
    if (read.status != engine::FileStore::ReadResult::Status::Read && !tooLarge) {
        engine::Log::Error("Save file " + file + " could not be read. Using default data.");
        LoadDefaultData();
        return;
    }
    const std::optional<engine::Json> json = tooLarge ? std::nullopt : engine::ParseJson(read.text);
    // Text that parses can still be refused: an array such as [1, 2] is valid JSON but has no
    // members to look up by save key.
    if (!json || !json->is_object()) {
        const std::optional<std::string> aside = store.SetAside(saveFileName);
        engine::Log::Error("Save file " + file + " is damaged (" + (tooLarge ? "too large" : "not a JSON object") + ")" +
                           (aside ? "; it was kept as " + *aside : std::string{}) + ". Using default data.");
        LoadDefaultData();
        return;
    }

    // Set by invalid records only, not by missing ones. It is acted on after the loop, so three
    // bad records still set the file aside once.
    bool damaged = false;
    ForEachRecordKind([&](const auto& kind) {
        using Record = typename std::decay_t<decltype(kind)>::RecordType;
        const std::string name(kind.saveKey);
        auto& current = *(this->*kind.current);
        const auto& defaults = *(this->*kind.defaults);
        const auto member = json->find(name);
        if (member == json->end()) {
            engine::Log::Warning("Save file " + file + " has no " + name + ". Using its default data.");
            Restore(current, defaults);
            return;
        }
        engine::record_json::Problems problems;
        // The check is optional per kind; this wrapper gives ReadChecked something to call either
        // way.
        auto check = [&](const Record& record, engine::record_json::Problems& found) {
            if (kind.checkSaved) kind.checkSaved(record, name, found);
        };
        // Read into a local first, so a record with problems reaches neither allData nor the
        // asset.
        Record read = engine::RecordFile::ReadChecked<Record>(*member, name, check, problems);
        if (!problems.list.empty()) {
            engine::Log::Error("Save file " + file + " holds an invalid " + name + " (" +
                               engine::RecordFile::Summary(problems.list) + "). Using its default data.");
            damaged = true;
            Restore(current, defaults);
            return;
        }
        Record& record = allData.*kind.saved;
        record = std::move(read);
        current.Deserialize(record);
    });

    if (damaged) {
        if (const std::optional<std::string> aside = store.SetAside(saveFileName))
            engine::Log::Error("Save file " + file + " was kept as " + *aside + ".");
    }
    engine::Log::Info("Data Loaded");
}

// Leaves allData as it was; the next save refills it from the assets.
void DataManager::LoadDefaultData() {
    ResolveAssets();
    ForEachRecordKind([&](const auto& kind) { Restore(*(this->*kind.current), *(this->*kind.defaults)); });
}

// Needs resolved assets, which SaveFileText sees to before calling it.
void DataManager::FillRecords() {
    ForEachRecordKind([&](const auto& kind) { allData.*kind.saved = (this->*kind.current)->Serialize(); });
}

// Besides returning the text, this overwrites allData with the assets' present state, so the text
// never repeats stale loaded records.
std::string DataManager::SaveFileText() {
    ResolveAssets();
    FillRecords();
    engine::Json file = engine::Json::object();
    ForEachRecordKind([&](const auto& kind) {
        using engine::record_json::kSaveForm;
        file[std::string(kind.saveKey)] = engine::record_json::WriteRecord(allData.*kind.saved, kSaveForm);
    });
    return engine::DumpJsonPretty(file);
}

// A failed first flush does not stop the file from being written, but it still makes the result
// false. The second flush is called before its result is combined with the earlier one, so it runs
// even then: first false, second true gives false.
bool DataManager::SaveAllDataToJson() {
    engine::Preferences& prefs = engine::Preferences::Current();
    bool flushed = prefs.Save();
    const std::string text = SaveFileText();
    if (!SaveFolder().WriteTextAtomic(saveFileName, text)) {
        engine::Log::Error("Data not saved: " + std::string(saveFileName) +
                           " could not be written; the previous file is kept.");
        // Returning here also skips dropping the claim marks, which are still needed while the
        // file on disk may lack those claims.
        lastSaveFailed_ = true;
        return false;
    }
    // The file now holds the claims: their marks in the preferences have done their work.
    if (CurrentQuestData && QuestClaimMarks::DropSaved(*CurrentQuestData)) flushed = prefs.Save() && flushed;
    lastSaveFailed_ = !flushed;
    if (!flushed) return false;
    engine::Log::Info("Data Saved:" + GetSaveFilePath());
    return true;
}

void DataManager::OnApplicationPause(bool) { SaveAllDataToJson(); }

void DataManager::OnApplicationQuit() { SaveAllDataToJson(); }

// Deleting all keys takes the quest claim marks along, so a later load does not mark the reset
// quests as claimed again.
void DataManager::ResetData() {
    engine::Preferences::Current().DeleteAll();
    LoadDefaultData();
    const engine::FileStore store = SaveFolder();
    if (store.Exists(saveFileName) && store.Remove(saveFileName)) engine::Log::Info("Json Data file deleted.");
    engine::Log::Info("Data Reset Succes");
}

}  // namespace gameplay
