#pragma once
// The gift-chest offers and the currencies they give: Gems, Meat, Teeth and the purple, green, blue and red
// fragments each have their chest offer; no other currency has one.
#include <array>
#include <optional>
#include <utility>

#include "core/economy/resource_type.h"
#include "core/ads/ads_type.h"

namespace gameplay {

class ChestOffer {
public:
    static std::optional<AdsType> For(ResourceType currency) {
        for (const auto& [type, offer] : kOffers)
            if (type == currency) return offer;
        return std::nullopt;
    }
    static std::optional<ResourceType> CurrencyOf(AdsType offer) {
        for (const auto& [type, chest] : kOffers)
            if (chest == offer) return type;
        return std::nullopt;
    }

private:
    static constexpr std::array<std::pair<ResourceType, AdsType>, 7> kOffers = {{
        {ResourceType::Gems, AdsType::chestGems},
        {ResourceType::Meat, AdsType::chestMeat},
        {ResourceType::Teeth, AdsType::chestClaws},
        {ResourceType::purpleFragment, AdsType::chestPurpleFragment},
        {ResourceType::greenFragment, AdsType::chestGreenFragment},
        {ResourceType::blueFragment, AdsType::chestBlueFragment},
        {ResourceType::redFragment, AdsType::chestRedFragment},
    }};
};

}  // namespace gameplay
