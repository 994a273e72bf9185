/*
 * Runs one exchange offer from display to trade. SetOffer copies the offer into the row and
 * SetUpData draws it; a press plays its feedback at once, but the trade waits in CompleteExchange
 * until the button's bounce ends. That step re-enables the button, tests the funds, trades if it
 * can, and refreshes the menu in every case.
 */
#include "menus/buildings/exchanger_property_panel.h"

#include "core/economy/resources_manager.h"
#include "engine/log/log.h"
#include "menus/buildings/exchanger_manager.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/upgrades/click_detector.h"
#include "menus/upgrades/upgrade_row.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

namespace {

// Null when there is no button; the caller also allows for a button whose owner has no detector.
ClickDetector* DetectorOf(engine::Button* button) {
    return button ? button->Owner()->GetComponent<ClickDetector>() : nullptr;
}

}  // namespace

void ExchangerPropertyPanel::OnStart() {
    PressFeedback::OnClick(exchangeButton.Get(), this, &ExchangerPropertyPanel::Exchange);
}

void ExchangerPropertyPanel::SetOffer(const ExchangerResource& offer) {
    // The fields differ by the underscore: the plain name holds the currency, the underscored one
    // its amount. An offer of 100 Meat for 5 Gems sets ressourceToExchange to Meat and
    // _ressourceToExchange to 100.
    ressourceToExchange = offer.ressourceToExchange;
    _ressourceToExchange = offer._ressourceToExchange;
    ressourceToRecieve = offer.ressourceToRecieve;
    _ressourceToReceive = offer._ressourceToReceive;
}

void ExchangerPropertyPanel::SetUpData() {
    if (engine::Text* text = ressourceToExchangeText.Get())
        text->SetText(UIManager::ConvertValue(_ressourceToExchange, "F2", "F0"));
    if (engine::Text* text = ressourceToRecieveText.Get())
        text->SetText(UIManager::ConvertValue(_ressourceToReceive, "F2", "F0"));
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) {
        if (engine::Image* image = ressourceToExchangeImage.Get())
            image->SetSprite(resources->GetIcon(ressourceToExchange));
        if (engine::Image* image = ressourceToRecieveImage.Get()) image->SetSprite(resources->GetIcon(ressourceToRecieve));
    }
    // Coverage is only as fresh as this refresh, which is why CompleteExchange does not rely on
    // the button's state.
    if (engine::Button* button = exchangeButton.Get())
        button->SetInteractable(UpgradeRow::Covered(ressourceToExchange, _ressourceToExchange));
}

void ExchangerPropertyPanel::Exchange() {
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::Gem);
    engine::Button* button = exchangeButton.Get();
    // Without a button there is nothing to bounce, so the trade completes at once.
    if (!button) {
        CompleteExchange();
        return;
    }
    // The callback runs later, so it holds a Ref and looks the row up again instead of using a raw
    // `this`; if the lookup gives null, no trade takes place.
    engine::Ref<ExchangerPropertyPanel> self(this);
    PressFeedback::Bounce(*button, [self] {
        if (ExchangerPropertyPanel* row = self.Get()) row->CompleteExchange();
    });
}

void ExchangerPropertyPanel::CompleteExchange() {
    engine::Button* button = exchangeButton.Get();
    if (ClickDetector* detector = DetectorOf(button)) detector->canClick = true;
    // Must come before the refresh at the end: SetUpData sets the state again from coverage, and
    // enabling the button after it would leave an unaffordable offer pressable.
    if (button) button->SetInteractable(true);
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // Coverage is tested again now: another purchase may have spent the funds during the bounce.
    if (resources && _ressourceToExchange > 0 && UpgradeRow::Covered(ressourceToExchange, _ressourceToExchange)) {
        QuestManager::Filters filters;
        filters.resourceType = ressourceToExchange;
        if (QuestManager* quests = QuestManager::Instance())
            quests->UpdateQuest(QuestsTypes::ExchangeResources, _ressourceToExchange, filters);
        // The given currency is removed before the received one is added, both within one call and
        // after one coverage test.
        resources->RemoveResources(ressourceToExchange, _ressourceToExchange);
        resources->AddResources(ressourceToRecieve, _ressourceToReceive);
        engine::Log::Info("Exchanged " + std::to_string(_ressourceToExchange) + " " +
                          std::string(EnumName(ressourceToExchange)) + " for " + std::to_string(_ressourceToReceive) +
                          " " + std::string(EnumName(ressourceToRecieve)));
    }
    // The trade changes the held stocks, which other offers depend on too, so the menu is
    // refreshed where there is one; a row without a menu redraws only itself.
    if (ExchangerManager* menu = exchangerManager.Get()) {
        menu->UpdateData();
    } else {
        SetUpData();
    }
}

}  // namespace gameplay
