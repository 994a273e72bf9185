/*
 * Tracks what the player carries, one entry per currency, and shows each entry in a HUD slot taken
 * from a fixed set. Looking a currency up creates its entry, so even a query can add an empty one;
 * UpdateUI, which ends every change, clears such entries out. Check is the one place that erases
 * an entry and frees its slot.
 */
#include "core/player/carried_stock.h"

#include "core/design/display_values.h"
#include "core/economy/resources_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

void CarriedStock::Add(ResourceType type, int64_t amount) {
    const int index = IndexOf(type);
    if (index >= 0) entries_[static_cast<size_t>(index)].stockAmount += static_cast<double>(amount);
    UpdateUI();
}

void CarriedStock::Remove(ResourceType type, int64_t amount) {
    // Removing more than is carried drops the entry: 5 less 8 gives -3, which Check erases, so no
    // debt remains.
    if (Available(type) > 0) {
        const int index = IndexOf(type);
        StockResource entry = entries_[static_cast<size_t>(index)];
        entry.stockAmount -= static_cast<double>(amount);
        Check(entry, static_cast<size_t>(index));
    }
    UpdateUI();
}

double CarriedStock::Available(ResourceType type) {
    const int index = IndexOf(type);
    return index >= 0 ? entries_[static_cast<size_t>(index)].stockAmount : 0.0;
}

void CarriedStock::LoseAll() {
    // Runs backwards because Check erases the entry at i, which shifts only the entries already
    // handled.
    for (size_t i = entries_.size(); i-- > 0;) {
        if (i >= entries_.size()) continue;
        StockResource entry = entries_[i];
        entry.stockAmount = 0;
        Check(entry, i);
    }
    UpdateUI();
}

// Never negative: a missing currency is appended with a free slot, or with none when all are used.
// The append can move the entries in memory, so don't hold references across this call.
int CarriedStock::IndexOf(ResourceType type) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].type == type) return static_cast<int>(i);
    entries_.push_back(Create(type));
    return static_cast<int>(entries_.size() - 1);
}

StockResource CarriedStock::Create(ResourceType type) {
    StockResource entry;
    entry.type = type;
    for (StockResourceUI& slot : slots_) {
        if (slot.isUsed) continue;
        slot.isUsed = true;
        entry.stockResourceUI = slot;
        break;
    }
    return entry;
}

// An entry holds a copy of its slot, so the original is found by its object; isUsed must be
// cleared there. An empty reference is rejected first, or it would match a slot without an object.
StockResourceUI* CarriedStock::SlotOf(const StockResourceUI& slot) {
    if (slot.stockObject.Id() == engine::Ref<engine::SceneObject>().Id()) return nullptr;
    for (StockResourceUI& candidate : slots_)
        if (candidate.stockObject == slot.stockObject) return &candidate;
    return nullptr;
}

void CarriedStock::Check(const StockResource& entry, size_t index) {
    if (entry.stockAmount <= 0) {
        if (StockResourceUI* slot = SlotOf(entry.stockResourceUI)) {
            slot->isUsed = false;
            if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(false);
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    entries_[index] = entry;
}

void CarriedStock::UpdateUI() {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    size_t i = 0;
    while (i < entries_.size()) {
        const StockResource entry = entries_[i];
        const StockResourceUI* slot = SlotOf(entry.stockResourceUI);
        if (!slot || entry.stockAmount <= 0) {
            if (slot)
                if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(false);
            const size_t before = entries_.size();
            Check(entry, i);
            // After an erase the next entry sits at i, so the index stays. A stocked entry without
            // a slot survives Check and must be stepped over, or the loop would not end.
            if (entries_.size() == before) ++i;
            continue;
        }
        if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(true);
        if (engine::Image* icon = slot->resourceIcon.Get(); icon && resources)
            icon->SetSprite(resources->GetIcon(entry.type));
        if (engine::Text* text = slot->stockText.Get())
            text->SetText(ConvertValue(entry.stockAmount, "F2", "F0"));
        ++i;
    }
}

}  // namespace gameplay
