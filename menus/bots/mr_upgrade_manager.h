#pragma once
// The mini-bot menu: one block of rows per bot kind, each bound to that kind's upgrade asset, and the held
// Meat, Gems and Teeth. Refreshed at start, when the menu opens, after every press and whenever the currency
// popup closes; it keeps no state of its own.
#include <memory>
#include <string_view>
#include <vector>

#include "core/design/mini_bot_data.h"
#include "core/design/mini_bot_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}  // namespace engine

namespace gameplay {

class MRManager;
class MRUpgradePropertyPanel;

class MRUpgradeManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MRUpgradeManager";

    struct MiniBotPanelProperty {
        MiniBotType type = MiniBotType::Catcher;
        std::shared_ptr<MiniBotData> mrData;  // when missing, the game manager's asset of `type`
        std::vector<engine::Ref<MRUpgradePropertyPanel>> property;
    };

    std::vector<MiniBotPanelProperty> miniBotProperty;
    engine::Ref<engine::Text> stockMeat;
    engine::Ref<engine::Text> stockCrystal;
    engine::Ref<engine::Text> stockClaws;
    engine::Ref<MRManager> mrManager;

    void UpdateData();

protected:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace gameplay
