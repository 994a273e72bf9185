/*
 * Gives a quest objective its target, completion test, text and report matching, each through a
 * switch on ObjectiveType that picks the requirement to read. A report is first matched by
 * IsAdvancedBy and then counted by AddProgress, which measures against the same RequiredProgress
 * as the completion test. The switches have no default, so a value without a case reaches the
 * return below its switch; a new kind needs a case in all four.
 */
#include "core/design/quest_objective.h"

#include <limits>

#include "core/design/display_name.h"

namespace gameplay {

namespace {

template <typename T>
bool Equals(const std::optional<T>& reported, T wanted) {
    // The presence test has to come first, because dereferencing an empty optional is undefined.
    return reported && *reported == wanted;
}

// Shared wording of the four upgrade kinds; a count of 3 ends the text with " 3 times".
std::string Times(QuestsTypes kind, const std::string& what, int32_t times) {
    return DisplayName(kind) + " " + what + " " + std::to_string(times) + " times";
}

}  // namespace

using QuestObj = QuestObjective::QuestObj;

int32_t QuestObj::RequiredProgress() const {
    switch (ObjectiveType) {
        case QuestsTypes::UpgradePlayer: return PlayerUpgradeObjective.UpgradeTimes;
        case QuestsTypes::ExchangeResources: return RequiredExchangeResources.Amount;
        case QuestsTypes::KillEnemies: return 0;
        case QuestsTypes::UnlockArea: return 1;
        case QuestsTypes::UpgradeFarm: return farmUpgradeObjective.UpgradeTimes;
        case QuestsTypes::CollectResources: return RequiredResources.Amount;
        case QuestsTypes::LevelUp: return RequiredUpgradeLevel;
        case QuestsTypes::UpgradeMiniBot: return MinibotUpgradeObjective.UpgradeTimes;
        case QuestsTypes::UpgradeBlackMarket: return BlackMarketUpgradeObjective.UpgradeTimes;
    }
    return 0;
}

bool QuestObj::IsCompleted() const {
    switch (ObjectiveType) {
        // KillEnemies needs its own case: with its target of 0, the general comparison 0 >= 0
        // would make it complete from the start.
        case QuestsTypes::KillEnemies: return false;
        // AddProgress clamps to the target of 1, so a single matching report with a positive
        // amount is enough, however large the amount.
        case QuestsTypes::UnlockArea: return CurrentProgress == 1;
        case QuestsTypes::UpgradePlayer:
        case QuestsTypes::ExchangeResources:
        case QuestsTypes::UpgradeFarm:
        case QuestsTypes::CollectResources:
        case QuestsTypes::LevelUp:
        case QuestsTypes::UpgradeMiniBot:
        // A requirement of 0 or less is met at progress 0, before any report arrives.
        case QuestsTypes::UpgradeBlackMarket: return CurrentProgress >= RequiredProgress();
    }
    return true;
}

void QuestObj::AddProgress(int64_t amount) {
    const int64_t target = RequiredProgress();
    if (amount > 0 && CurrentProgress < target) {
        // The amount is cut to the remaining room before it is added. With target 10, progress 7
        // and amount 5, min(5, 3) adds 3 and gives 10. Even the largest 64-bit amount therefore
        // cannot overflow the sum, and the result fits 32 bits.
        const int64_t sum = static_cast<int64_t>(CurrentProgress) + std::min<int64_t>(amount, target - CurrentProgress);
        CurrentProgress = static_cast<int32_t>(sum);
    }
    // Stands outside the guard so that it also runs when nothing was added: a stored progress of
    // 12 against a target of 10 drops to 10, even for an amount of 0.
    if (CurrentProgress > target) CurrentProgress = static_cast<int32_t>(target);
}

std::string QuestObj::GetDescription() const {
    switch (ObjectiveType) {
        case QuestsTypes::UpgradePlayer:
            return Times(ObjectiveType, DisplayName(PlayerUpgradeObjective.playerProperty),
                         PlayerUpgradeObjective.UpgradeTimes);
        case QuestsTypes::ExchangeResources:
            return "Exchange " + std::to_string(RequiredExchangeResources.Amount) + " " +
                   DisplayName(RequiredExchangeResources.Type);
        case QuestsTypes::KillEnemies: return DisplayName(ObjectiveType);
        case QuestsTypes::UnlockArea: return "Unlock " + DisplayName(RequiredAreaToUnlock.AreaType);
        case QuestsTypes::UpgradeFarm:
            return Times(ObjectiveType, DisplayName(farmUpgradeObjective.farmProperty), farmUpgradeObjective.UpgradeTimes);
        case QuestsTypes::CollectResources:
            return "Collect " + std::to_string(RequiredResources.Amount) + " " + DisplayName(RequiredResources.Type);
        case QuestsTypes::LevelUp:
            // A requirement of 1 reads "1 level" and one of 2 reads "2 levels".
            return DisplayName(ObjectiveType) + " " + std::to_string(RequiredUpgradeLevel) +
                   (RequiredUpgradeLevel < 2 ? " level" : " levels");
        case QuestsTypes::UpgradeMiniBot:
            // Two blanks between the bot type and the property, as the designers wrote it.
            return Times(ObjectiveType,
                         DisplayName(MinibotUpgradeObjective.minibotType) + "  " +
                             DisplayName(MinibotUpgradeObjective.minibotProperty),
                         MinibotUpgradeObjective.UpgradeTimes);
        case QuestsTypes::UpgradeBlackMarket:
            return Times(ObjectiveType, DisplayName(BlackMarketUpgradeObjective.BlackMarketProperty),
                         BlackMarketUpgradeObjective.UpgradeTimes);
    }
    return DisplayName(ObjectiveType);
}

// Compares selectors only, not the report's kind. The caller must match the kind first, as
// QuestData::UpdateQuest does with QuestType; otherwise a LevelUp objective would accept any
// report at all.
bool QuestObj::IsAdvancedBy(const QuestFilters& filters) const {
    switch (ObjectiveType) {
        case QuestsTypes::UpgradePlayer: return Equals(filters.playerProperty, PlayerUpgradeObjective.playerProperty);
        case QuestsTypes::ExchangeResources: return Equals(filters.resourceType, RequiredExchangeResources.Type);
        case QuestsTypes::UnlockArea: return Equals(filters.areaType, RequiredAreaToUnlock.AreaType);
        case QuestsTypes::UpgradeFarm: return Equals(filters.farmProperty, farmUpgradeObjective.farmProperty);
        case QuestsTypes::CollectResources: return Equals(filters.resourceType, RequiredResources.Type);
        case QuestsTypes::LevelUp: return true;
        case QuestsTypes::UpgradeMiniBot:
            // Both selectors must match: a report of Catcher and MaxCargo does not advance an
            // objective for Deliver and MaxCargo.
            return Equals(filters.minibotType, MinibotUpgradeObjective.minibotType) &&
                   Equals(filters.miniBotProperty, MinibotUpgradeObjective.minibotProperty);
        case QuestsTypes::UpgradeBlackMarket:
            return Equals(filters.bmProperty, BlackMarketUpgradeObjective.BlackMarketProperty);
        case QuestsTypes::KillEnemies: return false;
    }
    return false;
}

}  // namespace gameplay
