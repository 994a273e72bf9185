#pragma once
// The entry point of quest progress. For now it keeps the progress reports it is sent; the quest chain, its
// panels and its rewards come with the quests.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/economy/resource_type.h"
#include "library/singleton.h"

namespace gameplay {

enum class QuestsTypes : int32_t {
    UpgradePlayer = 0,
    ExchangeResources = 1,
    KillEnemies = 2,
    UnlockArea = 3,
    UpgradeFarm = 4,
    CollectResources = 5,
    LevelUp = 6,
    UpgradeMiniBot = 7,
    UpgradeBlackMarket = 8,
};

template <>
struct EnumNames<QuestsTypes> {
    static constexpr std::array<std::string_view, 9> names = {
        "UpgradePlayer", "ExchangeResources", "KillEnemies", "UnlockArea",        "UpgradeFarm",
        "CollectResources", "LevelUp",        "UpgradeMiniBot", "UpgradeBlackMarket"};
};

class QuestManager : public studio::HalvexSingleton::Singleton<QuestManager> {
public:
    static constexpr std::string_view kTypeName = "QuestManager";

    // The optional selectors of a report; each sender sets the one its kind compares.
    struct Filters {
        std::optional<ResourceType> resourceType;
    };
    struct Report {
        QuestsTypes Questtype = QuestsTypes::UpgradePlayer;
        int32_t amount = 0;
        Filters filters;
    };

    void UpdateQuest(QuestsTypes Questtype, int32_t amount, Filters filters = {}) {
        reports_.push_back({Questtype, amount, filters});
    }
    // Every report received, oldest first.
    const std::vector<Report>& Reports() const { return reports_; }

private:
    std::vector<Report> reports_;
};

}  // namespace gameplay
