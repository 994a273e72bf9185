#pragma once
// The creature record and the creature enumerations.
//
// One record describes the creatures of a spawn zone: speeds, health, cargo weight, attack values, the
// currencies they drop, their behaviour and their look. A spawner hands its one record to every normal-sized
// creature it spawns, and those creatures share it (std::shared_ptr); a big variant gets its own Clone().
// Creature code only reads a shared record; anything per creature is derived from it.
//
// Enumerations are stored and compared as integers; design files write them by name (EnumNames below).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/economy/resource_type.h"

namespace gameplay {

namespace eEnnemy {

// No transition ever enters Dead: a creature's death is its death step and its recycling, not a state.
enum class EnemyState : int32_t {
    Walking = 0,
    Escaping = 1,
    Catched = 2,
    CloseRolling = 3,
    Following = 4,
    Attacking = 5,
    Dead = 6,
};

// How a creature reacts to the spider: Passive ones flee, Ranged and Melee ones chase and attack.
enum class EnemyBehavior : int32_t { Passive = 0, Ranged = 1, Melee = 2 };

enum class EnemySkin : int32_t {
    Skin1 = 0,
    Skin2 = 1,
    Skin3 = 2,
    Skin4 = 3,
    Skin5 = 4,
    Skin6 = 5,
    Skin7 = 6,
    Skin8 = 7,
    Skin9 = 8,
};

enum class BodyType : int32_t { Normal = 0, Fat = 1 };

enum class FxType : int32_t { None = 0, Geen = 1, Yellow = 2, Blue = 3, Red = 4, Purple = 5 };

// One currency a creature drops when caught. An Xp entry pays nothing and shows no loot icon.
struct ResourceProperty {
    ResourceType resourcesType = ResourceType::Gems;
    int32_t amount = 0;

    ResourceProperty Clone() const { return *this; }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("resourcesType", self.resourcesType);
        v("amount", self.amount);
    }
};

struct EnemyPropertys {
    float xpGiven = 2;          // rounded half to even into the creature's reward experience
    float runSpeed = 3;         // speed while escaping
    float followSpeed = 3;      // speed while following the spider
    float catchedSpeed = 3;     // speed while caught, before the slow-silk upgrade
    float health = 1;           // used only when the record drops no Meat
    int32_t cargoWeight = 1;    // cargo units the creature fills when caught
    float attackDistance = 3;   // a Ranged or Melee creature stops and attacks within it
    float attackDamage = 1;     // one melee hit or one projectile
    float projectileSpeed = 15;
    // In order; the first Meat entry also sets the creature's health.
    std::vector<ResourceProperty> resourcesToDrop;
    EnemyBehavior enemyBehavior = EnemyBehavior::Passive;
    EnemySkin enemySkin = EnemySkin::Skin1;
    BodyType enemyBodyType = BodyType::Normal;
    FxType fxType = FxType::None;

    // A new record with every value copied and a drop list of its own: changing the copy's drops never changes
    // this record's.
    std::shared_ptr<EnemyPropertys> Clone() const { return std::make_shared<EnemyPropertys>(*this); }

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("xpGiven", self.xpGiven);
        v("runSpeed", self.runSpeed);
        v("followSpeed", self.followSpeed);
        v("catchedSpeed", self.catchedSpeed);
        v("health", self.health);
        v("cargoWeight", self.cargoWeight);
        v("attackDistance", self.attackDistance);
        v("attackDamage", self.attackDamage);
        v("projectileSpeed", self.projectileSpeed);
        v("resourcesToDrop", self.resourcesToDrop);
        v("enemyBehavior", self.enemyBehavior);
        v("enemySkin", self.enemySkin);
        v("enemyBodyType", self.enemyBodyType);
        v("fxType", self.fxType);
    }
};

}  // namespace eEnnemy

template <>
struct EnumNames<eEnnemy::EnemyState> {
    static constexpr std::array<std::string_view, 7> names = {"Walking",   "Escaping",  "Catched", "CloseRolling",
                                                              "Following", "Attacking", "Dead"};
};

template <>
struct EnumNames<eEnnemy::EnemyBehavior> {
    static constexpr std::array<std::string_view, 3> names = {"Passive", "Ranged", "Melee"};
};

template <>
struct EnumNames<eEnnemy::EnemySkin> {
    static constexpr std::array<std::string_view, 9> names = {"Skin1", "Skin2", "Skin3", "Skin4", "Skin5",
                                                              "Skin6", "Skin7", "Skin8", "Skin9"};
};

template <>
struct EnumNames<eEnnemy::BodyType> {
    static constexpr std::array<std::string_view, 2> names = {"Normal", "Fat"};
};

template <>
struct EnumNames<eEnnemy::FxType> {
    static constexpr std::array<std::string_view, 6> names = {"None", "Geen", "Yellow", "Blue", "Red", "Purple"};
};

}  // namespace gameplay
