#pragma once
// A mini-bot's cargo and carried stock: the amounts the creatures' rewards give it and the deliveries take from
// it. The bot itself does not move, show its slots or deliver.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/player/stock_manager.h"
#include "engine/core/component.h"

namespace gameplay {

class MiniBotProperties : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotProperties";

    std::vector<StockManager::StockResource> stockResources;
    float currentCargo = 0;

    void AddCargo(float amount) { currentCargo += amount; }
    void DropCargo() { currentCargo = 0; }
    // Hands the bot's stock to the delivery effect on its object.
    void GainAllStock();
    void AddToStock(ResourceType type, int64_t amount) { Entry(type).stockAmount += static_cast<double>(amount); }
    // Shrinks the type's entry by `amount` when it is carried; an emptied entry is removed.
    void RemoveFromStock(ResourceType type, int64_t amount) {
        auto it = Find(type);
        if (it == stockResources.end() || it->stockAmount <= 0) return;
        it->stockAmount -= static_cast<double>(amount);
        if (it->stockAmount <= 0) stockResources.erase(it);
    }
    double StockAvailable(ResourceType type) const {
        auto it = std::find_if(stockResources.begin(), stockResources.end(),
                               [type](const StockManager::StockResource& r) { return r.type == type; });
        return it == stockResources.end() ? 0.0 : it->stockAmount;
    }

private:
    std::vector<StockManager::StockResource>::iterator Find(ResourceType type) {
        return std::find_if(stockResources.begin(), stockResources.end(),
                            [type](const StockManager::StockResource& r) { return r.type == type; });
    }
    StockManager::StockResource& Entry(ResourceType type) {
        auto it = Find(type);
        if (it != stockResources.end()) return *it;
        stockResources.push_back({type, 0, {}});
        return stockResources.back();
    }
};

}  // namespace gameplay
