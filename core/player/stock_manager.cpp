#include "core/player/stock_manager.h"

#include "core/economy/resources_manager.h"
#include "core/world/ui_collect_effect.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"

namespace gameplay {

void StockManager::OnStart() {
    if (auto* effect = GetComponent<UICollectEffect>()) uiCollectEffect = effect;
}

void StockManager::AddToStock(ResourceType resourceType, int64_t amount) {
    const int index = GetResourceIndexFromType(resourceType);
    if (index >= 0) stockResources[static_cast<size_t>(index)].stockAmount += static_cast<double>(amount);
    UpdateUI();
}

void StockManager::RemoveFromStock(ResourceType resourceType, int64_t amount) {
    if (StockAvailable(resourceType) > 0) {
        const int index = GetResourceIndexFromType(resourceType);
        StockResource entry = stockResources[static_cast<size_t>(index)];
        entry.stockAmount -= static_cast<double>(amount);
        CheckStock(entry, static_cast<size_t>(index));
    }
    UpdateUI();
}

double StockManager::StockAvailable(ResourceType resourceType) {
    const int index = GetResourceIndexFromType(resourceType);
    return index >= 0 ? stockResources[static_cast<size_t>(index)].stockAmount : 0.0;
}

void StockManager::LoseAllStock() {
    for (size_t i = stockResources.size(); i-- > 0;) {
        if (i >= stockResources.size()) continue;
        StockResource entry = stockResources[i];
        entry.stockAmount = 0;
        CheckStock(entry, i);
    }
    UpdateUI();
}

void StockManager::GainAllStock() {
    UICollectEffect* effect = uiCollectEffect.Get();
    if (!effect) effect = GetComponent<UICollectEffect>();
    if (!effect) {
        engine::Log::Error("StockManager on " + Owner()->Path() +
                           " has no UICollectEffect on its object; the carried stock stays carried.");
        return;
    }
    effect->GainAllStockAnimated(stockResources, UICollectEffect::StockREsourceSOwner::Isplayer);
}

int StockManager::GetResourceIndexFromType(ResourceType type) {
    for (size_t i = 0; i < stockResources.size(); ++i)
        if (stockResources[i].type == type) return static_cast<int>(i);
    stockResources.push_back(CreateStockResource(type));
    return static_cast<int>(stockResources.size() - 1);
}

StockManager::StockResource StockManager::CreateStockResource(ResourceType type) {
    StockResource entry;
    entry.type = type;
    for (StockResourceUI& slot : stockResourceUI) {
        if (slot.isUsed) continue;
        slot.isUsed = true;
        entry.stockResourceUI = slot;
        break;
    }
    return entry;
}

StockManager::StockResourceUI* StockManager::SlotOf(const StockResourceUI& slot) {
    if (slot.stockObject.Id() == engine::Ref<engine::SceneObject>().Id()) return nullptr;
    for (StockResourceUI& candidate : stockResourceUI)
        if (candidate.stockObject == slot.stockObject) return &candidate;
    return nullptr;
}

void StockManager::CheckStock(const StockResource& entry, size_t index) {
    if (entry.stockAmount <= 0) {
        if (StockResourceUI* slot = SlotOf(entry.stockResourceUI)) {
            slot->isUsed = false;
            if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(false);
        }
        stockResources.erase(stockResources.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    stockResources[index] = entry;
}

void StockManager::UpdateUI() {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    size_t i = 0;
    while (i < stockResources.size()) {
        const StockResource entry = stockResources[i];
        const StockResourceUI* slot = SlotOf(entry.stockResourceUI);
        if (!slot || entry.stockAmount <= 0) {
            if (slot)
                if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(false);
            const size_t before = stockResources.size();
            CheckStock(entry, i);
            if (stockResources.size() == before) ++i;
            continue;
        }
        if (engine::SceneObject* object = slot->stockObject.Get()) object->SetActive(true);
        if (engine::Image* icon = slot->resourceIcon.Get(); icon && resources)
            icon->SetSprite(resources->GetIcon(entry.type));
        if (engine::Text* text = slot->stockText.Get())
            text->SetText(UIManager::ConvertValue(entry.stockAmount, "F2", "F0"));
        ++i;
    }
}

}  // namespace gameplay
