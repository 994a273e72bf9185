#pragma once
// One farm building: produces its design currency into a store, up to a capacity, while the game runs and,
// through the measured time away, while it is closed; the player claims the store into the wallet.
//
// Income is in currency per minute. The store is a real preference under the name of the farm type; it is
// written when the farm fills up, on pause and quit, on a claim and after a time-away fill, and read back on
// resume and by every SetUpData. The store is kept within [0, capacity]: a time away that is negative or not
// finite counts as 0, and a store read back from outside that range is clamped.
//
// Inactive (income 0: no production, no progress display) / producing / full.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/design/enum_names.h"
#include "core/design/farm_data.h"
#include "core/design/farm_type.h"
#include "core/economy/resource_type.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class FarmManager : public studio::BehaviourSingleton<FarmManager> {
public:
    static constexpr std::string_view kTypeName = "FarmManager";

    using FarmType = gameplay::FarmType;

    std::shared_ptr<FarmData> farmData;
    FarmType farmType = FarmType::farmMeat;
    ResourceType resourceToFarm = ResourceType::Meat;
    double currentMeat = 0;  // the store
    int32_t farmLevel = 0;
    engine::Ref<engine::SceneObject> CircleProgress;
    engine::Ref<engine::SceneObject> SquareProgress;
    engine::Ref<engine::Image> CircleFillProgress;
    engine::Ref<engine::Slider> SquareFillProgress;
    engine::Ref<engine::Text> currentMeatText;
    engine::Ref<engine::Image> FarmedResource;
    std::string playerPrefsKey;
    double capacity = 0;
    double income = 0;
    bool isActive = false;
    bool isFull = false;

    // The preference key of a farm type's store.
    static std::string StoreKey(FarmType type);

    // Income and capacity from the asset, the store from its preference.
    void SetUpData();
    void UpdateUI();
    void ActivateProgressUI(bool show);
    // Pays the store into the wallet, raised by the black market's mine power.
    void Claim();
    // Adds the production of the time away ("TimeSincePaused").
    void SetMeatPauseDuration();
    // Stores the store, then SetUpData.
    void UpdateAndSave();

protected:
    void Init() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void TakeAsset();
    void SaveStore();
    double StoredAmount() const;
    double Clamped(double store) const;

    // UpdateAndSave when this farm's asset changes level.
    void OnFarmLevelChanged(const FarmData& changed);

    engine::Subscription timeAway_;
    engine::Subscription farmLevels_;
};

}  // namespace gameplay
