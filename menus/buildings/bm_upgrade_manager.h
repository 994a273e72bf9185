#pragma once
// The black-market menu: the eleven upgrade rows, the market's level with its progress and stars, the skins
// of the current and the next level, and the market's level-up, paid in Gems once enough upgrades were bought
// at the current level. Each level-up unlocks the skin of the new level while the skin list has one.
//
// The level-up is taken only while it is shown and its price is covered at the press, so a row's purchase
// that spent the Gems first leaves it undone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/bm_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class BMManager;
class BMUpgradePropertyPanel;

class BMUpgradeManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BMUpgradeManager";
    static constexpr std::string_view kLevelUpText = "New Upgrades, Damage Power + 10%";

    std::vector<engine::Ref<BMUpgradePropertyPanel>> property;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Text> SubLvl;
    engine::Ref<engine::Image> SubLvlFill;
    engine::Ref<engine::SceneObject> iconLeftStart;
    engine::Ref<engine::SceneObject> iconRightStart;
    engine::Ref<engine::Image> bmIconLeft;
    engine::Ref<engine::Image> bmIconRight;
    std::string lockStar;  // not read
    std::string unlockStar = "StarUnlocked";
    engine::Ref<engine::Text> stockMeat;
    engine::Ref<engine::Text> stockCrystal;
    engine::Ref<engine::Text> stockClaws;
    engine::Ref<engine::Text> upgradeBMCost;
    engine::Ref<BMManager> bmManager;
    engine::Ref<engine::Button> UpgradeBMButton;
    engine::Ref<engine::Image> resourceIcon;
    std::shared_ptr<BMData> bmData;

    void UpdateData();
    // The level-up button's press.
    void UpgradeBM();
    // The whole Gems price of the next market level.
    double LevelUpPrice() const;

protected:
    void OnStart() override;

private:
    void EnsureData();
    // The spider's skins (PlayerSkin): how many, and the picture at a list position clamped into the list.
    static int64_t SkinCount();
    static std::string SkinSprite(int64_t index);
};

}  // namespace gameplay
