#pragma once
// The objectives of a quest. Every objective carries every requirement record, whatever its kind; only the one
// its kind names is read. The target, completion, text and report matching of each kind:
//
//   kind                target                        complete when      advanced by a report carrying
//   UpgradePlayer       PlayerUpgradeObjective times  progress >= target its player property
//   ExchangeResources   RequiredExchangeResources     progress >= target its currency
//   KillEnemies         0                             never              (nothing)
//   UnlockArea          1                             progress == 1      its area
//   UpgradeFarm         farmUpgradeObjective times    progress >= target its farm property (any farm)
//   CollectResources    RequiredResources amount      progress >= target its currency
//   LevelUp             RequiredUpgradeLevel          progress >= target any report
//   UpgradeMiniBot      MinibotUpgradeObjective times progress >= target its bot type and its property
//   UpgradeBlackMarket  BlackMarketUpgradeObjective   progress >= target its black-market property
//   any other value     0                             always             (nothing)
#include <cstdint>
#include <string>
#include <vector>

#include "core/design/quest_filters.h"

namespace gameplay {

struct RequiredResourceToCollect {
    ResourceType Type = ResourceType::Gems;
    int32_t Amount = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Type", self.Type);
        v("Amount", self.Amount);
    }
};

// The same record: a currency and an amount.
using RequiredResourceToExchange = RequiredResourceToCollect;

struct FarmPropertyUpgradesRequired {
    FarmProperty farmProperty = FarmProperty::level;
    int32_t UpgradeTimes = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("farmProperty", self.farmProperty);
        v("UpgradeTimes", self.UpgradeTimes);
    }
};

struct MinibotPropertyUpgradesRequired {
    MiniBotType minibotType = MiniBotType::Catcher;
    MinibotProperty minibotProperty = MinibotProperty::MaxCargo;
    int32_t UpgradeTimes = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("minibotType", self.minibotType);
        v("minibotProperty", self.minibotProperty);
        v("UpgradeTimes", self.UpgradeTimes);
    }
};

struct RequiredAreaToUnlock {
    AreasManager::AreaType AreaType = AreasManager::AreaType::areaFTUE;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("AreaType", self.AreaType);
    }
};

struct PlayerPropertyUpgradesRequired {
    PlayerUpgradeType playerProperty = PlayerUpgradeType::catchingSpeed;
    int32_t UpgradeTimes = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("playerProperty", self.playerProperty);
        v("UpgradeTimes", self.UpgradeTimes);
    }
};

struct BlackMarketPropertyUpgradesRequired {
    BMUpgradeType BlackMarketProperty = BMUpgradeType::turboSpeed;
    int32_t UpgradeTimes = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("BlackMarketProperty", self.BlackMarketProperty);
        v("UpgradeTimes", self.UpgradeTimes);
    }
};

struct QuestObjective {
    struct QuestObj {
        QuestsTypes ObjectiveType = QuestsTypes::UpgradePlayer;
        RequiredResourceToCollect RequiredResources;
        RequiredResourceToExchange RequiredExchangeResources;
        FarmPropertyUpgradesRequired farmUpgradeObjective;
        MinibotPropertyUpgradesRequired MinibotUpgradeObjective;
        int32_t RequiredUpgradeLevel = 1;
        gameplay::RequiredAreaToUnlock RequiredAreaToUnlock;
        PlayerPropertyUpgradesRequired PlayerUpgradeObjective;
        BlackMarketPropertyUpgradesRequired BlackMarketUpgradeObjective;
        // Never above the target once progress has been added.
        int32_t CurrentProgress = 0;

        int32_t RequiredProgress() const;
        bool IsCompleted() const;
        // Adds `amount` while below the target, then clamps to the target. The sum is taken in 64 bits, so no
        // amount wraps; a negative amount takes nothing back.
        void AddProgress(int64_t amount);
        void ResetObjective() { CurrentProgress = 0; }
        std::string GetDescription() const;
        // Whether a report of its quest kind carrying `filters` advances this objective.
        bool IsAdvancedBy(const QuestFilters& filters) const;

        bool IsCollectResourcesObjective() const { return ObjectiveType == QuestsTypes::CollectResources; }
        bool IsExchangeResourcesObjective() const { return ObjectiveType == QuestsTypes::ExchangeResources; }
        bool IsLevelUpToObjective() const { return ObjectiveType == QuestsTypes::LevelUp; }
        bool IsUpgradePlayerPropertyObjective() const { return ObjectiveType == QuestsTypes::UpgradePlayer; }
        bool IsUpgradeMiniBotPropertyObjective() const { return ObjectiveType == QuestsTypes::UpgradeMiniBot; }
        bool IsUpgradeFarmObjective() const { return ObjectiveType == QuestsTypes::UpgradeFarm; }
        bool IsUpgradeBlackMarketObjective() const { return ObjectiveType == QuestsTypes::UpgradeBlackMarket; }
        bool IsUnlockAreaObjective() const { return ObjectiveType == QuestsTypes::UnlockArea; }

        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("ObjectiveType", self.ObjectiveType);
            v("RequiredResources", self.RequiredResources);
            v("RequiredExchangeResources", self.RequiredExchangeResources);
            v("farmUpgradeObjective", self.farmUpgradeObjective);
            v("MinibotUpgradeObjective", self.MinibotUpgradeObjective);
            v("RequiredUpgradeLevel", self.RequiredUpgradeLevel);
            v("RequiredAreaToUnlock", self.RequiredAreaToUnlock);
            v("PlayerUpgradeObjective", self.PlayerUpgradeObjective);
            v("BlackMarketUpgradeObjective", self.BlackMarketUpgradeObjective);
            v("CurrentProgress", self.CurrentProgress);
        }
    };

    std::vector<QuestObj> Objectives;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Objectives", self.Objectives);
    }
};

}  // namespace gameplay
