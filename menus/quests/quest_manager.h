#pragma once
// The entry point of quest progress. It counts the progress reports it is sent, per kind and currency filter,
// and keeps the last one; no quest advances.
#include <array>
#include <map>
#include <utility>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/design/mini_bot_type.h"
#include "core/design/minibot_property.h"
#include "core/design/player_upgrade_type.h"
#include "core/economy/resource_type.h"
#include "library/request_record.h"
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
        std::optional<PlayerUpgradeType> playerProperty;
        std::optional<MiniBotType> minibotType;
        std::optional<MinibotProperty> miniBotProperty;
    };
    struct Report {
        QuestsTypes Questtype = QuestsTypes::UpgradePlayer;
        int32_t amount = 0;
        Filters filters;
    };

    void UpdateQuest(QuestsTypes Questtype, int32_t amount, Filters filters = {}) {
        Totals& totals = totals_[{Questtype, filters.resourceType}];
        ++totals.count;
        totals.amount += amount;
        reports_.Add({Questtype, amount, filters});
    }
    const studio::RequestRecord<Report>& Reports() const { return reports_; }
    // How many reports of `kind` came with the currency filter `resourceType` (none: without one), and the sum of
    // their amounts.
    int64_t ReportCount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        auto it = totals_.find({kind, resourceType});
        return it == totals_.end() ? 0 : it->second.count;
    }
    int64_t ReportedAmount(QuestsTypes kind, std::optional<ResourceType> resourceType = {}) const {
        auto it = totals_.find({kind, resourceType});
        return it == totals_.end() ? 0 : it->second.amount;
    }
    // All reports of `kind`, whatever their filter.
    int64_t ReportCountOfKind(QuestsTypes kind) const {
        int64_t count = 0;
        for (const auto& [key, totals] : totals_)
            if (key.first == kind) count += totals.count;
        return count;
    }

private:
    struct Totals {
        int64_t count = 0;
        int64_t amount = 0;
    };
    studio::RequestRecord<Report> reports_;
    // Keyed by the enumerations' values: at most one entry per kind and currency.
    std::map<std::pair<QuestsTypes, std::optional<ResourceType>>, Totals> totals_;
};

}  // namespace gameplay
