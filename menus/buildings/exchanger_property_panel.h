#pragma once
// One offer row of the exchanger menu: gives so much of one currency for so much of another. The trade
// happens at the end of the press bounce and only when the given amount is still held then, so a trade never
// mints the received currency from a removal that took nothing.
#include <cstdint>
#include <string_view>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/buildings/exchanger_resource.h"

namespace gameplay {

class ExchangerManager;

class ExchangerPropertyPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ExchangerPropertyPanel";

    ResourceType ressourceToExchange = ResourceType::Gems;
    ResourceType ressourceToRecieve = ResourceType::Gems;
    int32_t _ressourceToExchange = 0;
    int32_t _ressourceToReceive = 0;
    engine::Ref<ExchangerManager> exchangerManager;
    engine::Ref<engine::Button> exchangeButton;
    engine::Ref<engine::Image> ressourceToExchangeImage;
    engine::Ref<engine::Image> ressourceToRecieveImage;
    engine::Ref<engine::Text> ressourceToExchangeText;
    engine::Ref<engine::Text> ressourceToRecieveText;

    // Takes a copy of `offer`.
    void SetOffer(const ExchangerResource& offer);
    // Fills the row from its copy of the offer.
    void SetUpData();
    // The exchange button's press.
    void Exchange();

protected:
    void OnStart() override;

private:
    void CompleteExchange();
};

}  // namespace gameplay
