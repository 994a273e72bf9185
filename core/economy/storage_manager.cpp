/*
 * Gives typed access to a few preference keys and keeps no copy, so each getter reads the store
 * afresh. Two setters do more than write: the level can lift the high score, and the money raises
 * an event.
 */
#include "core/economy/storage_manager.h"

#include "core/economy/amount_preference.h"
#include "engine/core/engine.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {
engine::Preferences& Prefs() { return engine::Preferences::Current(); }
}  // namespace

engine::Event<double>& StorageManager::OnMoneyAmountChanged() {
    return engine::Engine::Current().Services().Get<Events>().moneyAmountChanged;
}

// Only a stored 1 counts as on; a missing key also reads as on through the default.
bool StorageManager::HapticsOn() const { return Prefs().GetInt(kHapticsOnKey, 1) == 1; }
void StorageManager::SetHapticsOn(bool on) { Prefs().SetInt(kHapticsOnKey, on ? 1 : 0); }
bool StorageManager::SoundOn() const { return Prefs().GetInt(kSoundOnKey, 1) == 1; }
void StorageManager::SetSoundOn(bool on) { Prefs().SetInt(kSoundOnKey, on ? 1 : 0); }

int32_t StorageManager::CurrentLevel() const { return Prefs().GetInt(kCurrentLevelKey, 0); }
void StorageManager::SetCurrentLevel(int32_t level) {
    Prefs().SetInt(kCurrentLevelKey, level);
    // The high score only rises here: with a record of 7, level 5 leaves it and level 9 makes it
    // 9.
    if (level > HighScoreLevel()) SetHighScoreLevel(level);
}
int32_t StorageManager::HighScoreLevel() const { return Prefs().GetInt(kHighScoreLevelKey, 0); }
void StorageManager::SetHighScoreLevel(int32_t level) { Prefs().SetInt(kHighScoreLevelKey, level); }

double StorageManager::PlayerMoney() const { return AmountPreference::Read(kPlayerMoneyKey).value_or(0.0); }
void StorageManager::SetPlayerMoney(double amount) {
    // Written before the event, so a handler that reads PlayerMoney gets the new amount.
    AmountPreference::Write(kPlayerMoneyKey, amount);
    OnMoneyAmountChanged().Raise(amount);
}

}  // namespace gameplay
