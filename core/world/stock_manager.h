#pragma once
// The currencies the spider carries until it delivers them. For now it holds the carried amounts and can lose
// them all; the HUD slots and the transfers come with the carried stock.
#include <string_view>
#include <vector>

#include "core/data/resource_type.h"
#include "library/behaviour_singleton.h"

class StockManager : public BehaviourSingleton<StockManager> {
public:
    static constexpr std::string_view kTypeName = "StockManager";

    struct StockResource {
        ResourceType type = ResourceType::Gems;
        double stockAmount = 0;
    };

    std::vector<StockResource> stockResources;

    // Everything carried is lost.
    void LoseAllStock() { stockResources.clear(); }
};
