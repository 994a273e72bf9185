/*
 * Grows a farm's store every frame up to its capacity and pays it into the wallet on a claim. The
 * running amount lives in currentMeat and is written to the preferences only at certain points:
 * when full, on pause, quit, claim, level change and after time away. SetUpData reloads the amount
 * from there, so current progress must be saved before it is called.
 */
#include "core/buildings/farm_manager.h"

#include <cmath>

#include "core/design/bm_data.h"
#include "core/design/display_values.h"
#include "core/design/upgrade_level_subscription.h"
#include "core/economy/coins_reward_internet.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"

namespace gameplay {

// A type without a name falls back to its number, so the key is never empty.
std::string FarmManager::StoreKey(FarmType type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

void FarmManager::TakeAsset() {
    if (GameManager* game = GameManager::InstanceOrNull()) farmData = game->GetFarmData(farmType);
}

void FarmManager::Init() { farmLevels_ = SubscribeToFarmLevels(*this, &FarmManager::OnFarmLevelChanged); }

void FarmManager::OnFarmLevelChanged(const FarmData& changed) {
    // Compares addresses: level changes of other farms' data are ignored.
    if (&changed == farmData.get()) UpdateAndSave();
}

void FarmManager::OnStart() {
    TakeAsset();
    // The key must be set before SetUpData reads the store under it. SetUpData in turn runs before
    // the subscription below, so time away is credited with the loaded income and capacity.
    playerPrefsKey = StoreKey(farmType);
    if (farmData) {
        farmLevel = farmData->farmLevelData.CurrentLevel();
        resourceToFarm = farmData->resourceToFarm;
    }
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        if (engine::Image* image = FarmedResource.Get()) image->SetSprite(resources->GetIcon(resourceToFarm));
    SetUpData();
    if (CoinsRewardInternet* time = CoinsRewardInternet::InstanceOrNull()) {
        engine::Ref<FarmManager> self(this);
        timeAway_ = time->OnCalculationFinshed.Subscribe([self] {
            if (FarmManager* farm = self.Get()) farm->SetMeatPauseDuration();
        });
    }
}

// With a capacity of 100, 130 becomes 100 and -5 becomes 0. NaN and infinity also give 0, so a
// damaged saved value cannot spread into the wallet.
double FarmManager::Clamped(double store) const {
    if (!std::isfinite(store) || store < 0) return 0;
    const double cap = capacity > 0 ? capacity : 0;
    return store > cap ? cap : store;
}

double FarmManager::StoredAmount() const {
    return static_cast<double>(engine::Preferences::Current().GetFloat(playerPrefsKey, 0.0f));
}

void FarmManager::SaveStore() {
    engine::Preferences::Current().SetFloat(playerPrefsKey, static_cast<float>(currentMeat));
}

void FarmManager::SetUpData() {
    if (!farmData) TakeAsset();
    if (farmData) {
        income = farmData->GetValue(farmData->farmUpgradeData.income);
        capacity = farmData->GetValue(farmData->farmUpgradeData.capacity);
    }
    currentMeat = Clamped(StoredAmount());
    // Written as a negation so that a capacity of 0 counts as full.
    isFull = !(currentMeat < capacity);
    isActive = income > 0;
    ActivateProgressUI(isActive);
}

void FarmManager::ActivateProgressUI(bool show) {
    if (engine::SceneObject* object = CircleProgress.Get()) object->SetActive(show);
    if (engine::SceneObject* object = SquareProgress.Get()) object->SetActive(show);
}

void FarmManager::UpdateUI() {
    const float fill = BarFill(currentMeat, capacity);
    if (engine::Image* image = CircleFillProgress.Get()) image->SetFillAmount(fill);
    if (engine::Slider* slider = SquareFillProgress.Get()) slider->SetValue(fill);
    if (engine::Text* text = currentMeatText.Get())
        text->SetText(engine::NumberFormat::Format(currentMeat, isActive && !isFull ? "F2" : "F0") + "/" +
                      engine::NumberFormat::Format(capacity));
}

void FarmManager::OnFrame() {
    if (isActive && !isFull) {
        if (currentMeat < capacity) {
            // Income is per minute: 30 over a frame of 0.02 s adds 0.01.
            currentMeat += income / 60.0 * static_cast<double>(engine::Time::DeltaTime());
        }
        if (!(currentMeat < capacity)) {
            // Lands exactly on the capacity after an overshoot. Setting isFull closes this branch,
            // so the save happens once per filling and not every frame.
            currentMeat = capacity > 0 ? capacity : 0;
            isFull = true;
            SaveStore();
        }
    }
    UpdateUI();
}

void FarmManager::SetMeatPauseDuration() {
    double away = static_cast<double>(
        engine::Preferences::Current().GetFloat(CoinsRewardInternet::kTimeSincePausedKey, 0.0f));
    if (!std::isfinite(away) || away < 0) away = 0;
    // 600 seconds away at an income of 30 gain 300, which Clamped then limits to the capacity
    // together with what was already stored.
    const double gained = away * income / 60.0;
    currentMeat = Clamped(currentMeat + (std::isfinite(gained) ? gained : 0));
    SaveStore();
}

void FarmManager::Claim() {
    double factor = 1;
    if (GameManager* game = GameManager::InstanceOrNull())
        if (const std::shared_ptr<BMData> market = game->GetBMData())
            if (const auto minePower = market->bmUpgradeData.minePower) {
                const double m = static_cast<double>(market->GetCurrentValue(*minePower));
                // The upgrade is a percentage: 25 gives a factor of 1.25, so a store of 40 pays
                // 50. Zero or less leaves the factor at 1.
                if (m > 0) factor = 1 + m / 100;
            }
    const double paid = factor * currentMeat;
    // A claim only ever adds to the wallet.
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull(); resources && paid > 0)
        resources->AddResources(resourceToFarm, paid);
    currentMeat = 0;
    SaveStore();
    engine::Preferences::Current().Save();
    // Reloads the emptied store, which clears isFull so that growth can resume.
    SetUpData();
}

void FarmManager::UpdateAndSave() {
    // Saving first keeps what has grown since the last save; SetUpData would otherwise overwrite
    // it with the older stored amount.
    SaveStore();
    SetUpData();
}

void FarmManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveStore();
    } else {
        // Time away is not added here but in SetMeatPauseDuration. That method saves its result,
        // so this reload keeps the gain if it came first.
        currentMeat = Clamped(StoredAmount());
    }
}

void FarmManager::OnApplicationQuit() { SaveStore(); }

}  // namespace gameplay
