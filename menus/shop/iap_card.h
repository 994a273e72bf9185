#pragma once
// A shop card for one offer: its button takes the offer, its title and reward lines show what the offer
// grants, and its timer label, when it has one, counts the offer down ("LIMITED TIME:" + time left, or "N/A"
// for an offer without a countdown). The lines are filled at start and again by every refresh of the shop
// (Refresh), with the amounts the offer grants at that moment.
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/shop/iap_type.h"

namespace gameplay {

class IAPCard : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "IAPCard";
    static constexpr std::string_view kTimerPrefix = "LIMITED TIME:";

    struct RewardInfo {
        ResourceType ressourcesToReceive = ResourceType::Gems;
        engine::Ref<engine::Text> ressourcesText;  // optional
        engine::Ref<engine::Image> sprite;         // optional
    };

    IAP_Type type = IAP_Type::smallBundle;
    engine::Ref<engine::Button> cardButton;
    engine::Ref<engine::Text> Title;  // optional
    std::vector<RewardInfo> rewardInfos;
    engine::Ref<engine::Text> timer;  // optional

    void Buy();
    // Fills the title and the reward lines from the offer as it stands.
    void Refresh();

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace gameplay
