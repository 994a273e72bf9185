#pragma once
// A card that trades one currency for another inside the game (Gems for Meat, Teeth or Gems' worth of
// others). The amount received follows the player's progress for the usual prices (kReceived), else it is the
// card's own. Exchanging pays and grants at once, then shows the reward popup; collecting that popup only
// refreshes the shop, so a popup that is closed, replaced or left open at a quit never loses a paid exchange.
// A price the player cannot pay opens the currency popup on its Gems section and changes nothing.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class ExchangeCard : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ExchangeCard";

    // Received amounts by price: Gems fixed, Meat and Teeth as multiples of the shop's progress measures.
    struct Received {
        int32_t paid;
        double gems;
        double progressFactor;
    };
    static constexpr std::array<Received, 3> kReceived = {{{25, 150, 1}, {100, 800, 5}, {250, 2100, 15}}};

    ResourceType ressourceToExchange = ResourceType::Gems;
    ResourceType ressourceToRecieve = ResourceType::Meat;
    int32_t _ressourceToExchange = 0;
    double _ressourceToReceive = 0;
    engine::Ref<engine::Button> exchangeButton;
    engine::Ref<engine::Image> ressourceToExchangeImage;
    engine::Ref<engine::Text> ressourceToExchangeText;
    engine::Ref<engine::Text> ressourceToRecieveText;

    // Computes the amount received from the shop's progress measures as they stand and fills the card.
    void SetUpData();
    void Exchange();
    // The popup's collect: tells the listeners and returns the shop to its main panel.
    void ReceiveRessources();
    bool isFragment() const { return false; }

protected:
    void OnStart() override;
};

}  // namespace gameplay
