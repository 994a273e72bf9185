#pragma once
// The bookkeeping of carried currencies shared by the spider's stock and the mini-bots': one entry per
// currency, each shown in one of a fixed set of slots (icon and amount). Entries keep their order of creation;
// slots are taken in the order of the slot array and freed when their entry goes. Entries beyond the number of
// slots hold their amounts without being shown. A view over the owner's two lists; it keeps nothing itself.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/economy/resource_type.h"
#include "core/player/stock_resource.h"

namespace gameplay {

class CarriedStock {
public:
    CarriedStock(std::vector<StockResource>& entries, std::vector<StockResourceUI>& slots)
        : entries_(entries), slots_(slots) {}

    // The type's entry (created when absent) grows by `amount`; then the display is refreshed.
    void Add(ResourceType type, int64_t amount);
    // When the type is carried, its entry shrinks by `amount` and is removed once empty; then the display is
    // refreshed.
    void Remove(ResourceType type, int64_t amount);
    // The carried amount of the type. The look-up creates an empty entry when the type has none (the next
    // refresh removes it again).
    double Available(ResourceType type);
    // Empties and removes every entry, last first.
    void LoseAll();
    // The list position of the type's entry, appending a new one when there is none.
    int IndexOf(ResourceType type);
    // A new empty entry in the first free slot (the slot is marked used); without a free slot, none.
    StockResource Create(ResourceType type);
    // Shows every entry with a slot and an amount above 0; removes the empty ones.
    void UpdateUI();
    // Frees the slot of an emptied entry and removes it; otherwise writes the entry back at `index`.
    void Check(const StockResource& entry, size_t index);

private:
    // The slot array's record that `slot` is a copy of; null when the entry has no slot.
    StockResourceUI* SlotOf(const StockResourceUI& slot);

    std::vector<StockResource>& entries_;
    std::vector<StockResourceUI>& slots_;
};

}  // namespace gameplay
