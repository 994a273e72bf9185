#pragma once
// The exchanger menu, one for all exchanger zones: the interface manager hands it the offers of the zone
// being opened, and it shows one row per offer (rows beyond the offers are hidden) with the held Meat, Gems
// and Teeth.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/buildings/exchanger_resource.h"

namespace gameplay {

class ExchangerPropertyPanel;

class ExchangerManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ExchangerManager";

    std::vector<engine::Ref<ExchangerPropertyPanel>> property;
    engine::Ref<engine::Text> stockMeat;
    engine::Ref<engine::Text> stockCrystal;
    engine::Ref<engine::Text> stockClaws;
    std::vector<ExchangerResource> exchangerToActivate;
    engine::Ref<engine::Button> CloseButton;

    void UpdateData();
    void CloseMenu();

protected:
    void OnStart() override;
};

}  // namespace gameplay
