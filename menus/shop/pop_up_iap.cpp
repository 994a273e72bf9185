/*
 * Refreshes the popup for one currency type: it rebinds the refusal button, has the shop check
 * itself, refills the cards, then hides all sections before bouncing in the chosen one.
 */
#include "menus/shop/pop_up_iap.h"

#include "library/halvex_tools.h"
#include "menus/interface/ui_manager.h"
#include "menus/shop/exchange_card.h"
#include "core/shop/iap_manager.h"

namespace gameplay {

void PopUpIAP::UpdateData(PopUpIAPType type) {
    if (engine::Button* refuse = NoThanks.Get()) {
        // Clearing first keeps repeated calls from stacking listeners.
        refuse->OnClick().RemoveAllListeners();
        refuse->OnClick().AddListener([type] {
            if (UIManager* ui = UIManager::Instance()) ui->ActivatePopUpIAP(false, type);
        });
    }
    if (IAPManager* shop = IAPManager::InstanceOrNull()) shop->CheckMeatFloor();
    for (const auto& ref : exchangeCards)
        if (ExchangeCard* card = ref.Get()) card->SetUpData();
    for (const auto& section : sections)
        if (engine::SceneObject* object = section.Get()) object->SetActive(false);
    // A type outside 0..8, a negative one included, falls back to section 0.
    const auto index = static_cast<std::size_t>(type);
    engine::SceneObject* shown = sections[index < kSectionCount ? index : 0].Get();
    if (shown) studio::HalvexTools::BounceFrom0(shown->GetTransform(), {1.05f, 1.05f, 1.05f}, 0.3f, 0.15f);
}

}  // namespace gameplay
