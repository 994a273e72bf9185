/*
 * Brings the design assets in memory and the preference store into agreement when the component
 * wakes. It borrows unset assets from the data manager, then goes through progress, currencies,
 * upgrades, black market and mini-bots, skipping any part whose asset is missing. Live values are
 * read through the assets' accessors and copied into the plain fields that hold their seeds.
 */
#include "core/economy/errors_manager.h"

#include "core/economy/data_manager.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"

namespace gameplay {

void ErrorsManager::OnWake() {
    ResolveAssets();
    ReconcileProgress();
    ReconcileCurrencies();
    ReconcilePlayerUpgrades();
    ReconcileBlackMarket();
    ReconcileMiniBots();
}

// Without a data manager the fields stay as they were, and the steps for unset assets do nothing.
void ErrorsManager::ResolveAssets() {
    const DataManager* data = DataManager::InstanceOrNull();
    if (!data) return;
    if (!gd) gd = data->CurrentGameData;
    if (!rd) rd = data->CurrentResourcesData;
    if (!pd) pd = data->CurrentPlayerData;
    if (!bm) bm = data->CurrentBMData;
    // Either pointer may be null here, which is why the mini-bot loop tests each entry.
    if (miniRobots.empty()) miniRobots = {data->CurrentMiniBotCatcherData, data->CurrentMiniBotDeliverData};
}

void ErrorsManager::ReconcileProgress() {
    if (!gd) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    gd->CurrentXPAmount();  // each accessor writes its seed to a missing key
    gd->CurrentLevel();
    for (Areas& area : gd->areas) {
        // Key and field have opposite senses: a stored 1 gives locked = false and any other number
        // gives locked = true. Without a key, locked = false is stored as unlocked.
        if (prefs.HasKey(area.UnlockedKey()))
            area.locked = prefs.GetInt(area.UnlockedKey()) != 1;
        else
            area.SetIsUnlocked(!area.locked);
    }
    prefs.Save();
}

void ErrorsManager::ReconcileCurrencies() {
    if (!rd) return;
    for (const auto& entry : rd->Ressources) {
        if (!entry) continue;
        // Must be read before the seed is overwritten, since a missing key takes its first value
        // from that seed.
        const double live = entry->currentAmount();
        engine::Log::Info("Resource " + entry->name + ": Current Amount = " + engine::NumberFormat::Format(live));
        entry->amount = live;
    }
}

void ErrorsManager::ReconcilePlayerUpgrades() {
    if (!pd) return;
    for (const auto& property : pd->playerData.All())
        if (property) property->currentlvl = property->CurrentLevel();
}

void ErrorsManager::ReconcileBlackMarket() {
    if (!bm) return;
    BMLevelProperty& market = bm->bmLevelData;
    // The level key alone decides the direction for all three values: present, they are copied
    // from the store into the record; absent, the record is written to the store.
    if (engine::Preferences::Current().HasKey(market.CurrentLevelKey())) {
        market.currentlvl = market.CurrentLevel();
        market.subLevelRequiered = market.CurrentSubLevelRequiered();
        market.currentSublvl = market.CurrentSubLevel();
    } else {
        market.SetCurrentLevel(market.currentlvl);
        market.SetCurrentSubLevelRequiered(market.subLevelRequiered);
        market.SetCurrentSubLevel(market.currentSublvl);
    }
    // Runs in both cases, because each upgrade has level keys of its own.
    for (const auto& property : bm->bmUpgradeData.All()) {
        if (!property) continue;
        property->currentlvl = property->CurrentLevel();
        property->maxlvl = property->MaxLevel();
    }
}

void ErrorsManager::ReconcileMiniBots() {
    for (const auto& bot : miniRobots) {
        if (!bot) continue;
        for (const auto& property : bot->mrUpgradeData.All())
            if (property) property->currentlvl = property->CurrentLevel();
    }
}

}  // namespace gameplay
