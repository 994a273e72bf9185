#pragma once
// The farm menu, one for all farms: the interface manager hands it the farm whose zone the spider stands in.
// It shows the farm's store, claims it, sells the income and capacity rows and the farm's own level-up.
//
// The level-up is taken only while it is shown and its price is covered at the press. The building re-reads its
// income and capacity itself whenever its asset changes level (a row purchase or a level-up).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/farm_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class FarmManager;
class FarmUpgradePropertyPanel;

class FarmUpgradeManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FarmUpgradeManager";
    static constexpr std::string_view kLevelUpText = "Income and limit x2";

    engine::Ref<FarmManager> farmManager;
    std::vector<engine::Ref<FarmUpgradePropertyPanel>> property;
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> farmTitle;
    engine::Ref<engine::Text> farmMainTitle;
    engine::Ref<engine::Text> farmDesc;
    engine::Ref<engine::Text> farmSubLvl;
    engine::Ref<engine::Text> farmedMeat;
    engine::Ref<engine::Image> farmMeatFill;
    engine::Ref<engine::Image> farmSubLvlFill;
    engine::Ref<engine::SceneObject> iconLeftStart;
    engine::Ref<engine::SceneObject> iconRightStart;
    std::string unlockStar = "StarUnlocked";
    engine::Ref<engine::Text> stockMeat;
    engine::Ref<engine::Text> stockCrystal;
    engine::Ref<engine::Text> upgradeFarmCost;
    engine::Ref<engine::Button> UpgradeFarmButton;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::SceneObject> FarmLevelPanel;
    engine::Ref<engine::Image> farmedResourceIcon;
    std::shared_ptr<FarmData> farmData;

    void UpdateData();
    // The store label and its fill.
    void UpdateUI();
    // The claim button's press: a short bounce, then the claim.
    void Claim();
    // The level-up button's press.
    void UpgradeFarm();
    void CloseMenu();
    // After a row's press: the farm stores its store and takes its new values, then the menu refreshes.
    void RowPressed();
    // The whole price of the farm's next level.
    double LevelUpPrice() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeAsset();
    void CompleteClaim();
};

}  // namespace gameplay
