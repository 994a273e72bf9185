/*
 * Forwards stock operations to a CarriedStock that Stock() builds for the call from the entry list
 * and the HUD slots, so the manager itself keeps just those lists and the delivery effect. Payout
 * is the exception: GainAllStock bypasses CarriedStock and passes the entry list straight to the
 * effect.
 */
#include "core/player/stock_manager.h"

#include "core/world/ui_collect_effect.h"
#include "engine/log/log.h"

namespace gameplay {

void StockManager::OnStart() {
    if (auto* effect = GetComponent<UICollectEffect>()) uiCollectEffect = effect;
}

void StockManager::AddToStock(ResourceType resourceType, int64_t amount) { Stock().Add(resourceType, amount); }

void StockManager::RemoveFromStock(ResourceType resourceType, int64_t amount) { Stock().Remove(resourceType, amount); }

double StockManager::StockAvailable(ResourceType resourceType) { return Stock().Available(resourceType); }

void StockManager::LoseAllStock() { Stock().LoseAll(); }

void StockManager::GainAllStock() {
    UICollectEffect* effect = uiCollectEffect.Get();
    // Covers a call made before OnStart, or an effect added to the object later. The result is not
    // stored, so the look-up repeats on the next call.
    if (!effect) effect = GetComponent<UICollectEffect>();
    if (!effect) {
        engine::Log::Error("StockManager on " + Owner()->Path() +
                           " has no UICollectEffect on its object; the carried stock stays carried.");
        return;
    }
    effect->GainAllStockAnimated(stockResources, UICollectEffect::StockREsourceSOwner::Isplayer);
}

int StockManager::GetResourceIndexFromType(ResourceType type) { return Stock().IndexOf(type); }

StockManager::StockResource StockManager::CreateStockResource(ResourceType type) { return Stock().Create(type); }

void StockManager::UpdateUI() { Stock().UpdateUI(); }

}  // namespace gameplay
