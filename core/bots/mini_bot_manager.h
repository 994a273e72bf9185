#pragma once
// Creates and keeps the mini-bots. At start it reads the mini-bot upgrades into one shared value record per
// kind (every bot of a kind reads the same record, so an upgrade reaches them all at once) and creates the
// bots the upgrades and the shop grants ask for. After an upgrade (the mini-bot menu) it re-reads the values
// and, while a kind has fewer bots than it wants, hatches one of the base's eggs and lets a new bot out.
//
// The count rule: a kind wants the whole count of its Count upgrade (a fraction counts as one more) plus, for
// catchers, the bots granted by shop packs; a bot is created only while the kind's list is shorter than that.
// Granted bots are kept in a preference key, flushed at once, and created again at every start. Bots are never
// destroyed; a lowered count removes none.
//
// Packs can be taken again and again, but the game holds at most each pack's bots once (kMaxGrantedCatchers):
// a pack that would pass that grants what is left (with an info line), and a save that holds more is brought
// back to it at start (one info line).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bots/mini_egg.h"
#include "core/bots/minib_bot_property.h"
#include "core/design/mini_bot_data.h"
#include "core/design/mini_bot_type.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"
#include "library/singleton.h"
#include "core/shop/iap_manager.h"

namespace gameplay {

class UpgradeProperty;
constexpr int32_t PackCatcherBots(IAPManager::IAP_Type type) {
    switch (type) {
        case IAPManager::IAP_Type::premiumOffer: return 10;
        case IAPManager::IAP_Type::starterPack: return 3;
        case IAPManager::IAP_Type::limitedPack: return 5;
        default: return 0;
    }
}

class MiniBotManager : public studio::HalvexSingleton::Singleton<MiniBotManager> {
public:
    static constexpr std::string_view kTypeName = "MiniBotManager";
    // Catcher bots granted by shop packs, created again at every start.
    static constexpr std::string_view kGrantedCatchersKey = "MiniBotGrantedCatchers";
    static constexpr float kCheckDelay = 0.5f;
    static inline const engine::Vector3 kSpawnOffset{5, 0, 5};

    std::shared_ptr<MiniBotData> CatcherData;
    std::shared_ptr<MiniBotData> DeliverData;
    std::shared_ptr<MinibBotProperty> CatcherProperties = std::make_shared<MinibBotProperty>();
    std::shared_ptr<MinibBotProperty> DeliverProperties = std::make_shared<MinibBotProperty>();
    std::string catcherPrefab;  // template names
    std::string deliverPrefab;
    engine::Ref<engine::SceneObject> mainZone;
    engine::Ref<engine::SceneObject> market;  // not read
    std::vector<engine::Ref<engine::SceneObject>> catchers;
    std::vector<engine::Ref<engine::SceneObject>> Delivers;
    int Catcherscount = 0;   // not read
    int Deliversscount = 0;  // not read
    engine::Ref<engine::SceneObject> DebugDest;  // not read
    std::vector<MiniEgg> miniEgg;

    // How many bots a kind lacks: its whole wanted count plus the granted ones, less the living ones.
    static int64_t MissingBots(float count, int64_t granted, size_t living);
    // Bots granted by packs for the pack kind: premiumOffer 10, starterPack 3, limitedPack 5, else 0.
    static constexpr int32_t PackBots(IAPManager::IAP_Type type) { return PackCatcherBots(type); }
    // The most catcher bots shop packs grant: each pack's once.
    static constexpr int64_t kMaxGrantedCatchers = PackCatcherBots(IAPManager::IAP_Type::premiumOffer) +
                                                   PackCatcherBots(IAPManager::IAP_Type::starterPack) +
                                                   PackCatcherBots(IAPManager::IAP_Type::limitedPack);

    // Reads the upgrade values into the two shared records.
    void GetData();
    // Creates the missing bots of both kinds at `zone`.
    void Instantiate(const engine::Vector3& zone);
    engine::SceneObject* InstantiateBot(MiniBotType type, const engine::Vector3& zone);
    // Shop grant: the pack's catcher bots, counted in the granted key (flushed) and created at once.
    void InstanciatePack(IAPManager::IAP_Type type);
    // After an upgrade of the kind: new values, refreshed gauges and, when a bot is missing, a hatching.
    void UpdateData(MiniBotType type);
    // 0.5 s later, while the kind still lacks a bot: an egg hatches and one bot comes out of it.
    engine::Routine CheckCount(MiniBotType type);

    int64_t GrantedCatchers() const;
    int64_t Missing(MiniBotType type) const;
    engine::Vector3 SpawnPoint() const;

protected:
    void OnAwakeEvent() override;
    void OnStart() override;

private:
    // UpdateData for the kind whose upgrade changed level.
    void OnUpgradeLevelChanged(const UpgradeProperty& changed);
    // Brings a granted count above kMaxGrantedCatchers back to it.
    void BoundGrantedCatchers() const;
    engine::Routine CloseEgg(size_t index);
    std::vector<engine::Ref<engine::SceneObject>>& ListOf(MiniBotType type) {
        return type == MiniBotType::Catcher ? catchers : Delivers;
    }
    const std::vector<engine::Ref<engine::SceneObject>>& ListOf(MiniBotType type) const {
        return type == MiniBotType::Catcher ? catchers : Delivers;
    }

    engine::Subscription upgradeLevels_;
};

}  // namespace gameplay
