#include "core/bots/mini_bot_properties.h"

#include "core/world/ui_collect_effect.h"

namespace gameplay {

void MiniBotProperties::GainAllStock() {
    if (auto* effect = GetComponent<UICollectEffect>())
        effect->GainAllStockAnimated(stockResources, UICollectEffect::StockREsourceSOwner::IsBot);
}

}  // namespace gameplay
