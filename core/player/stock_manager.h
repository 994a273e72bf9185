#pragma once
// The currencies the spider carries until it delivers them at the base: one entry per currency, each shown in
// one of a fixed set of HUD slots (icon and amount). Entries keep their order of creation; slots are taken in
// the order of the slot array and freed when their entry goes. Entries beyond the number of slots hold their
// amounts without being shown and are delivered and lost like the others.
//
// The stock is paid out by the delivery effect on the same object (GainAllStock), taken over by a delivery
// mini-bot, or lost at death (LoseAllStock).
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"
#include "core/player/carried_stock.h"
#include "core/player/stock_resource.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class UICollectEffect;

class StockManager : public studio::BehaviourSingleton<StockManager> {
public:
    static constexpr std::string_view kTypeName = "StockManager";

    // One HUD slot, and one carried currency with a copy of the slot it shows in.
    using StockResourceUI = gameplay::StockResourceUI;
    using StockResource = gameplay::StockResource;

    std::vector<StockResource> stockResources;   // at most one entry per type
    std::vector<StockResourceUI> stockResourceUI;  // the HUD slots, set on the scene
    engine::Ref<UICollectEffect> uiCollectEffect;  // found on the same object at start

    // The type's entry (created when absent) grows by `amount`; then the display is refreshed.
    void AddToStock(ResourceType resourceType, int64_t amount);
    // When the type is carried, its entry shrinks by `amount` and is removed once empty; then the display is
    // refreshed.
    void RemoveFromStock(ResourceType resourceType, int64_t amount);
    // The carried amount of the type. The look-up creates an empty entry when the type has none (the next
    // refresh removes it again).
    double StockAvailable(ResourceType resourceType);
    // Empties and removes every entry, last first.
    void LoseAllStock();
    // Hands every entry to the delivery effect, which pays it into the wallet.
    void GainAllStock();
    // The list position of the type's entry, appending a new one when there is none.
    int GetResourceIndexFromType(ResourceType type);
    // A new empty entry in the first free HUD slot (the slot is marked used); without a free slot, none.
    StockResource CreateStockResource(ResourceType type);
    // Shows every entry with a slot and an amount above 0; removes the empty ones.
    void UpdateUI();

protected:
    void OnStart() override;

private:
    CarriedStock Stock() { return CarriedStock(stockResources, stockResourceUI); }
};

}  // namespace gameplay
