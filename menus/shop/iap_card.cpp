/*
 * Shows one shop offer and passes a press of its button to IAPManager. Refresh reads the offer
 * anew on each call, while OnFrame rewrites the countdown label every frame.
 */
#include "menus/shop/iap_card.h"

#include "core/economy/resources_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/shop/iap_manager.h"

namespace gameplay {

void IAPCard::OnStart() {
    if (engine::Button* button = cardButton.Get()) button->OnClick().AddListener([this] { Buy(); });
    Refresh();
}

void IAPCard::Buy() {
    if (IAPManager* shop = IAPManager::Instance()) shop->ReceiveReward(type);
}

void IAPCard::Refresh() {
    IAPManager* shop = IAPManager::InstanceOrNull();
    if (!shop) return;
    const IAP_INFO& offer = shop->GetIAPInfo(type);
    if (engine::Text* title = Title.Get()) title->SetText(offer.Title);
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    for (const RewardInfo& line : rewardInfos) {
        if (engine::Text* text = line.ressourcesText.Get())
            text->SetText(UIManager::ConvertValue(offer.GetAmountByCategory(line.ressourcesToReceive), "F1", "F0"));
        // Only the icon needs the resources manager, so amounts are still filled in without it.
        if (engine::Image* image = line.sprite.Get(); image && resources)
            image->SetSprite(resources->GetIcon(line.ressourcesToReceive));
    }
}

void IAPCard::OnFrame() {
    engine::Text* label = timer.Get();
    // Cards without a timer leave here, before any text is built for the frame.
    if (!label) return;
    if (IAPManager* shop = IAPManager::InstanceOrNull())
        label->SetText(std::string(kTimerPrefix) + shop->GetFormattedTimeLeft(type));
}

}  // namespace gameplay
