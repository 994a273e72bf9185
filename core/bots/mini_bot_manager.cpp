/*
 * Bot creation follows one rule: Missing compares the wanted count with the length of a kind's
 * list, and a bot is made only while that is positive. OnStart bounds the saved grants, reads the
 * upgrade values and fills both lists at once. InstanciatePack raises the saved grant and fills
 * the catcher list at once, while an upgrade change goes through UpdateData to the delayed
 * CheckCount routine, which hatches an egg. Since these paths recount from the same lists, they
 * can overlap without making a bot twice. GetData has to run before a count is taken, because
 * Missing reads the shared records it fills.
 */
#include "core/bots/mini_bot_manager.h"

#include <algorithm>
#include <cmath>

#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_properties.h"
#include "core/design/upgrade_level_subscription.h"
#include "core/flow/game_manager.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {

float ValueOf(const std::shared_ptr<UpgradeProperty>& property) { return property ? property->currentValue() : 0.0f; }

}  // namespace

// Rounds the upgrade count up before adding the grants: a count of 2.3 with 3 granted and 4 living
// gives 3 + 3 - 4 = 2. Negative inputs count as 0, and so does a NaN count, because std::max keeps
// its first argument when the comparison fails. A surplus of living bots gives 0, not a negative
// number.
int64_t MiniBotManager::MissingBots(float count, int64_t granted, size_t living) {
    const double wanted = std::ceil(std::max(0.0, static_cast<double>(count))) + static_cast<double>(std::max<int64_t>(granted, 0));
    const double missing = wanted - static_cast<double>(living);
    return missing > 0 ? static_cast<int64_t>(missing) : 0;
}

// Clamps on reading, so callers get 0 to 18 (10 + 3 + 5) whatever the preference holds, even
// before BoundGrantedCatchers has run.
int64_t MiniBotManager::GrantedCatchers() const {
    return std::clamp<int64_t>(engine::Preferences::Current().GetInt(kGrantedCatchersKey, 0), 0, kMaxGrantedCatchers);
}

// Rewrites only a stored value that is too high. A negative one stays in the preferences and is
// read as 0 by GrantedCatchers.
void MiniBotManager::BoundGrantedCatchers() const {
    engine::Preferences& prefs = engine::Preferences::Current();
    const int32_t stored = prefs.GetInt(kGrantedCatchersKey, 0);
    if (stored <= kMaxGrantedCatchers) return;
    prefs.SetInt(kGrantedCatchersKey, static_cast<int32_t>(kMaxGrantedCatchers));
    const std::string most = std::to_string(kMaxGrantedCatchers);
    engine::Log::Info("MiniBotManager: the save holds " + std::to_string(stored) +
                      " catcher bots granted by shop packs, more than the " + most + " they grant at most; " + most +
                      " are kept.");
}

int64_t MiniBotManager::Missing(MiniBotType type) const {
    if (type == MiniBotType::Catcher) return MissingBots(CatcherProperties->count, GrantedCatchers(), catchers.size());
    return MissingBots(DeliverProperties->count, 0, Delivers.size());
}

// Without a main zone the manager's own position stands in. A zone at (10, 0, 20) gives (15, 0,
// 25).
engine::Vector3 MiniBotManager::SpawnPoint() const {
    const engine::SceneObject* zone = mainZone.Get();
    return (zone ? zone->GetTransform().Position() : GetTransform().Position()) + kSpawnOffset;
}

void MiniBotManager::OnAwakeEvent() {
    upgradeLevels_ = SubscribeToUpgradeLevels(*this, &MiniBotManager::OnUpgradeLevelChanged);
}

void MiniBotManager::OnUpgradeLevelChanged(const UpgradeProperty& changed) {
    // Fetches the data assets if they are still null, since the loop below skips a kind without
    // data.
    GetData();
    for (const auto& [type, data] : {std::pair{MiniBotType::Catcher, CatcherData.get()},
                                     std::pair{MiniBotType::Deliver, DeliverData.get()}}) {
        if (!data) continue;
        const MiniBotUpgradeData& upgrades = data->mrUpgradeData;
        // The test is on the shared level, not on the identity of the property, so one change can
        // refresh both kinds.
        if (SharesLevelWithAny(changed, {upgrades.Count.get(), upgrades.CatchingSpeed.get(), upgrades.MaxCargo.get(),
                                         upgrades.MoveSpeed.get(), upgrades.ExtraSilk.get()}))
            UpdateData(type);
    }
}

void MiniBotManager::OnStart() {
    BoundGrantedCatchers();
    GetData();
    Instantiate(SpawnPoint());
}

void MiniBotManager::GetData() {
    if (GameManager* game = GameManager::InstanceOrNull()) {
        // An asset is fetched only while its pointer is null, so a call made before the game
        // manager exists leaves the records as they were and a later call tries again.
        if (!CatcherData) CatcherData = game->GetMiniBotCatcherData();
        if (!DeliverData) DeliverData = game->GetMiniBotDeliverData();
    }
    if (CatcherData) {
        const MiniBotUpgradeData& data = CatcherData->mrUpgradeData;
        CatcherProperties->count = ValueOf(data.Count);
        // The upgrade value is in tenths: 25 becomes 2.5 health per second.
        CatcherProperties->catchingSpeed = ValueOf(data.CatchingSpeed) / 10.0f;
        CatcherProperties->maxCargo = ValueOf(data.MaxCargo);
    }
    CatcherProperties->type = MiniBotType::Catcher;
    if (DeliverData) {
        DeliverProperties->count = ValueOf(DeliverData->mrUpgradeData.Count);
        DeliverProperties->maxCargo = ValueOf(DeliverData->mrUpgradeData.MaxCargo);
    }
    DeliverProperties->type = MiniBotType::Deliver;
}

void MiniBotManager::Instantiate(const engine::Vector3& zone) {
    // Missing is read once, before the loop, and the loop counts down from it. A failed creation
    // ends the loop, so a missing template is logged once for the kind and not once per bot.
    for (int64_t i = Missing(MiniBotType::Catcher); i > 0; --i)
        if (!InstantiateBot(MiniBotType::Catcher, zone)) break;
    for (int64_t i = Missing(MiniBotType::Deliver); i > 0; --i)
        if (!InstantiateBot(MiniBotType::Deliver, zone)) break;
}

engine::SceneObject* MiniBotManager::InstantiateBot(MiniBotType type, const engine::Vector3& zone) {
    const std::string& name = type == MiniBotType::Catcher ? catcherPrefab : deliverPrefab;
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (name.empty() || !templates.Has(name)) {
        engine::Log::Error("MiniBotManager: no bot template named \"" + name + "\"; no " +
                           std::string(EnumName(type)) + " bot is created.");
        return nullptr;
    }
    engine::SceneObject* bot = templates.Instantiate(name, zone, engine::Quaternion::Identity());
    if (!bot) return nullptr;
    std::vector<engine::Ref<engine::SceneObject>>& list = ListOf(type);
    // The number is the list size before the bot is added, so the first catcher is CatcherBot0.
    bot->SetName(std::string(EnumName(type)) + "Bot" + std::to_string(list.size()));
    list.emplace_back(bot);
    MiniBotController* controller = bot->GetComponent<MiniBotController>();
    if (controller) {
        // Zone, kind and value record are all set before Intialize, which sets the bot moving.
        controller->mainZone = mainZone;
        controller->type = type;
    }
    if (MiniBotProperties* properties = bot->GetComponent<MiniBotProperties>())
        properties->property = type == MiniBotType::Catcher ? CatcherProperties : DeliverProperties;
    if (controller) controller->Intialize();
    return bot;
}

void MiniBotManager::InstanciatePack(IAPManager::IAP_Type type) {
    const int32_t bots = PackBots(type);
    if (bots == 0) return;
    // Grants only what is left under the cap: with 15 already granted, a pack of 10 gives min(10,
    // 18 - 15) = 3. At 18 the result is 0 and nothing is written.
    const int64_t granted = std::min<int64_t>(bots, kMaxGrantedCatchers - GrantedCatchers());
    if (granted < bots)
        engine::Log::Info("MiniBotManager: the pack's " + std::to_string(bots) + " catcher bots would pass the " +
                          std::to_string(kMaxGrantedCatchers) + " bots shop packs grant at most; " +
                          (granted <= 0   ? std::string("none is granted.")
                           : std::to_string(granted) + (granted == 1 ? " is granted." : " are granted.")));
    if (granted <= 0) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(kGrantedCatchersKey, static_cast<int32_t>(GrantedCatchers() + granted));
    prefs.Save();  // a paid bot survives a crash right after the purchase
    // The records must be current before the recount, which also creates catchers the upgrade
    // count still lacks. A CheckCount already waiting then finds none missing and ends.
    GetData();
    const engine::Vector3 at = SpawnPoint();
    for (int64_t i = Missing(MiniBotType::Catcher); i > 0; --i)
        if (!InstantiateBot(MiniBotType::Catcher, at)) break;
}

void MiniBotManager::UpdateData(MiniBotType type) {
    if (type != MiniBotType::Catcher && type != MiniBotType::Deliver) return;
    GetData();
    // One call starts at most one hatching, however many bots are missing.
    if (Missing(type) > 0) StartRoutine(CheckCount(type));
    const std::shared_ptr<MinibBotProperty>& shared = type == MiniBotType::Catcher ? CatcherProperties : DeliverProperties;
    for (const auto& ref : ListOf(type))
        if (engine::SceneObject* bot = ref.Get())
            if (MiniBotProperties* properties = bot->GetComponent<MiniBotProperties>()) {
                properties->property = shared;
                // The new capacity reaches the bot through the shared record; the gauge has to be
                // redrawn to show it.
                properties->UpdateCargoSlider();
                if (type == MiniBotType::Catcher) engine::Log::Info("UpgradeCatcher");
            }
}

engine::Routine MiniBotManager::CheckCount(MiniBotType type) {
    co_await engine::WaitForSeconds(kCheckDelay);
    // Recounted after the delay, because a pack or another routine may have filled the list
    // meanwhile.
    if (Missing(type) <= 0) co_return;
    engine::Vector3 at = SpawnPoint();
    if (miniEgg.empty()) {
        engine::Log::Error("MiniBotManager: the base has no egg to hatch from; the new bot starts at the base.");
    } else {
        engine::Random& random = engine::Random::Default();
        size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(miniEgg.size())));
        // An egg that is still open gets one new draw. The second result is used even if it is
        // open too, so the routine cannot loop when all eggs are open.
        if (miniEgg[index].hatched) index = static_cast<size_t>(random.Range(0, static_cast<int>(miniEgg.size())));
        // An egg without a position leaves the spawn point at the base.
        if (engine::SceneObject* pos = miniEgg[index].pos.Get()) at = pos->GetTransform().Position();
        miniEgg[index].Hatch();
        StartRoutine(CloseEgg(index));
        co_await engine::WaitForSeconds(0);
    }
    // The wait above lets other code run, so the count is taken once more before the bot is made.
    if (Missing(type) > 0) InstantiateBot(type, at);
}

// Takes an index and not a reference, since the egg list may change during the wait; an index past
// the end is ignored.
engine::Routine MiniBotManager::CloseEgg(size_t index) {
    co_await engine::WaitForSeconds(MiniEgg::kOpenSeconds);
    if (index < miniEgg.size()) miniEgg[index].ShowOpen(false);
}

}  // namespace gameplay
