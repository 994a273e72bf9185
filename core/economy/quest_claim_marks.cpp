/*
 * Keeps one preference key per paid quest claim until a save file holds that claim: Mark sets it,
 * ApplyTo replays it after a load, and DropSaved removes it after a save.
 */
#include "core/economy/quest_claim_marks.h"

#include "engine/log/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/escape.h"

namespace gameplay {

std::string QuestClaimMarks::KeyOf(const Quest& quest) { return std::string(kKeyPrefix) + quest.QuestTitle; }

void QuestClaimMarks::Mark(const Quest& quest) { engine::Preferences::Current().SetInt(KeyOf(quest), 1); }

int QuestClaimMarks::ApplyTo(QuestData& data) {
    const engine::Preferences& prefs = engine::Preferences::Current();
    int applied = 0;
    for (Quest& quest : data.Quests) {
        // Quests the file already shows as claimed are skipped, so the count covers only claims
        // the marks restored.
        if (quest.RewardClaimed || !prefs.HasKey(KeyOf(quest))) continue;
        quest.RewardClaimed = true;
        quest.IsActive = false;
        ++applied;
        engine::Log::Info("Quest " + engine::QuoteOutside(quest.QuestTitle) +
                          " was claimed and paid after the last save file was written; it stays claimed.");
    }
    return applied;
}

// Call it only after the file was written. A marked quest that data shows as unclaimed keeps its
// mark; true tells the caller that the store needs another flush.
bool QuestClaimMarks::DropSaved(const QuestData& data) {
    engine::Preferences& prefs = engine::Preferences::Current();
    bool dropped = false;
    for (const Quest& quest : data.Quests) {
        const std::string key = KeyOf(quest);
        if (!quest.RewardClaimed || !prefs.HasKey(key)) continue;
        prefs.DeleteKey(key);
        dropped = true;
    }
    return dropped;
}

}  // namespace gameplay
