/*
 * Holds a quest's rewards as a list of tagged records, where the kind tells which of the
 * side-by-side fields apply. Each VisitFields passes names and members to a visitor; Self may be
 * const or not, so one field list can serve both reading and writing.
 */
#pragma once
// The rewards of a quest, handed out in list order when the quest is claimed.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/design/player_upgrade_type.h"
#include "core/economy/resource_type.h"

namespace gameplay {

struct ResourcesTypeReward {
    ResourceType Type = ResourceType::Gems;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Type", self.Type);
    }
};

struct PlayerPropertyReward {
    PlayerUpgradeType playerProperty = PlayerUpgradeType::catchingSpeed;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("playerProperty", self.playerProperty);
    }
};

struct QuestReward {
    // Saved as integers, so renumbering would change the meaning of existing saves. The order must
    // also match the names in EnumNames below.
    enum class RewardType : int32_t { Resources = 0, Xp = 1, PlayerProperty = 2, MiniBotProperty = 3 };

    struct QuestRWD {
        RewardType rewardType = RewardType::Resources;
        // The currency of a Resources reward.
        ResourcesTypeReward RewardResources;
        // The icon of a PlayerProperty reward.
        PlayerPropertyReward PlayerUpgradeReward;
        // The amount of a Resources or Xp reward.
        int32_t RewardAmount = 0;

        bool IsResourcesReward() const { return rewardType == RewardType::Resources; }
        bool IsXpReward() const { return rewardType == RewardType::Xp; }
        bool IsPlayerPropertyReward() const { return rewardType == RewardType::PlayerProperty; }
        bool IsMinibotPropertyReward() const { return rewardType == RewardType::MiniBotProperty; }

        // Visits all four fields whatever the kind, so values the current kind does not use are
        // passed on too.
        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("rewardType", self.rewardType);
            v("RewardResources", self.RewardResources);
            v("PlayerUpgradeReward", self.PlayerUpgradeReward);
            v("RewardAmount", self.RewardAmount);
        }
    };

    std::vector<QuestRWD> Rwrds;

    // The new entry starts as a Resources reward of 0 Gems.
    void AddQuestReward() { Rwrds.emplace_back(); }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Rwrds", self.Rwrds);
    }
};

template <>
struct EnumNames<QuestReward::RewardType> {
    // A kind added to the enumeration needs a larger size and a name here, at the position of its
    // value.
    static constexpr std::array<std::string_view, 4> names = {"Resources", "Xp", "PlayerProperty", "MiniBotProperty"};
};

}  // namespace gameplay
