#pragma once
// The shop menu: two tabs (the main panel and the fragment panel), the stock counters of the main currencies,
// the offer cards and the exchange cards. A refresh (UpdateData) recomputes the shop's progress measures first,
// then shows the tab with its exchange cards and refills every offer card and counter from them, so no card
// shows an amount other than the one it grants.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class ExchangeCard;
class IAPCard;

class IAPPanelManager : public studio::BehaviourSingleton<IAPPanelManager> {
public:
    static constexpr std::string_view kTypeName = "IAPPanelManager";

    enum class IAPPanelType : int32_t { mainPanel = 0, fragmentPanel = 1 };

    std::vector<engine::Ref<ExchangeCard>> exchangeCards;
    std::vector<engine::Ref<ExchangeCard>> exchangeFragmentsCards;
    std::vector<engine::Ref<IAPCard>> offerCards;
    engine::Ref<engine::Text> stockMeat;
    engine::Ref<engine::Text> stockCrystal;
    engine::Ref<engine::Text> stockClaws;
    engine::Ref<engine::Text> stockGems;
    engine::Ref<engine::SceneObject> MainPanel;
    engine::Ref<engine::SceneObject> FragmentPanel;
    engine::Ref<engine::Button> MainPanelButton;
    engine::Ref<engine::Button> FragmentPanelButton;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};

    void UpdateData(IAPPanelType panelType);
    void SwitchPanel(IAPPanelType panelType);
    bool CheckIfFragmentPanelLock() const { return true; }
};

}  // namespace gameplay
