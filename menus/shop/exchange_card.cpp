/*
 * Fills an exchange card and carries out the trade when its button is pressed. SetUpData works out
 * the amount received and stores it in the card; Exchange later grants that stored amount,
 * rounded. A completed trade raises OnProductExchange twice, once after the grant and once from
 * ReceiveRessources, so listeners must cope with a repeat.
 */
#include "menus/shop/exchange_card.h"

#include "core/economy/resources_manager.h"
#include "engine/audio/haptics.h"
#include "engine/math/mathf.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/shop/iap_manager.h"
#include "menus/shop/iap_panel_manager.h"

namespace gameplay {

void ExchangeCard::OnStart() {
    if (engine::Button* button = exchangeButton.Get()) button->OnClick().AddListener([this] { Exchange(); });
    SetUpData();
}

void ExchangeCard::SetUpData() {
    const IAPManager* shop = IAPManager::InstanceOrNull();
    for (const Received& row : kReceived) {
        // A price of 100 gives 800 Gems, or 5 times the shop's measure for Meat or Teeth. With a
        // price that has no row, or another currency, the card's own amount stays.
        if (row.paid != _ressourceToExchange) continue;
        if (ressourceToRecieve == ResourceType::Gems) _ressourceToReceive = row.gems;
        else if (shop && ressourceToRecieve == ResourceType::Meat) _ressourceToReceive = shop->meatGivenProgress * row.progressFactor;
        else if (shop && ressourceToRecieve == ResourceType::Teeth) _ressourceToReceive = shop->clawsGivenProgress * row.progressFactor;
    }
    if (engine::Text* text = ressourceToExchangeText.Get()) text->SetText(UIManager::ConvertValue(_ressourceToExchange, "F2", "F0"));
    if (engine::Text* text = ressourceToRecieveText.Get()) text->SetText(UIManager::ConvertValue(_ressourceToReceive, "F2", "F0"));
    if (engine::Image* image = ressourceToExchangeImage.Get())
        if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) image->SetSprite(resources->GetIcon(ressourceToExchange));
}

void ExchangeCard::Exchange() {
    ResourcesManager* resources = ResourcesManager::Instance();
    UIManager* ui = UIManager::InstanceOrNull();
    if (!resources) return;
    if (!resources->AreRessourcesAvailable(ressourceToExchange, _ressourceToExchange)) {
        if (ui) ui->ActivatePopUpIAP(true, PopUpIAPType::crystals);
        return;
    }
    HapticManager::Haptic(engine::HapticPreset::HeavyImpact);
    // Copied before the event is raised: a listener that refills the card would change the field,
    // and the popup must show this trade's amount.
    const double received = _ressourceToReceive;
    resources->RemoveResources(ressourceToExchange, _ressourceToExchange);
    // Halves go to the even neighbour: 2.5 grants 2 and 3.5 grants 4.
    resources->AddResources(ressourceToRecieve, engine::mathf::RoundHalfToEven(received));
    IAPManager::OnProductExchange().Raise();
    // The popup may outlive the card, so its callback holds a reference it can test instead of
    // `this`.
    engine::Ref<ExchangeCard> self(this);
    if (ui) {
        ui->ShowPopUpReward(ressourceToRecieve, received, [self] {
            if (ExchangeCard* card = self.Get()) card->ReceiveRessources();
        }, true);
    } else {
        ReceiveRessources();
    }
}

void ExchangeCard::ReceiveRessources() {
    IAPManager::OnProductExchange().Raise();
    if (IAPPanelManager* panels = IAPPanelManager::InstanceOrNull()) panels->UpdateData(IAPPanelManager::IAPPanelType::mainPanel);
}

}  // namespace gameplay
