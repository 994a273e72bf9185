/*
 * Switches the shop between its two tabs and refreshes the amounts on show. UpdateData is the full
 * refresh: it has the shop update its measures, calls SwitchPanel, then refills the offer cards
 * and stock counters. SwitchPanel, which the tab buttons call directly, recomputes only the
 * exchange cards of the tab it shows. It also attaches the listeners of both tab buttons.
 */
#include "menus/shop/iap_panel_manager.h"

#include "core/economy/resources_manager.h"
#include "engine/audio/haptics.h"
#include "engine/ui/image.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/shop/exchange_card.h"
#include "menus/shop/iap_card.h"
#include "core/shop/iap_manager.h"

namespace gameplay {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void Tint(const engine::Ref<engine::Button>& button, const engine::Color& color) {
    // Colours the image on the button's own object; a button without one is left as it is.
    if (engine::Button* b = button.Get())
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetColor(color);
}

void SetUp(const std::vector<engine::Ref<ExchangeCard>>& cards) {
    for (const auto& ref : cards)
        if (ExchangeCard* card = ref.Get()) card->SetUpData();
}

void ShowAmount(const engine::Ref<engine::Text>& label, ResourcesManager* resources, ResourceType type) {
    if (engine::Text* text = label.Get(); text && resources)
        text->SetText(UIManager::ConvertValue(resources->AvailableAmount(type), "F2", "F0"));
}

}  // namespace

void IAPPanelManager::SwitchPanel(IAPPanelType panelType) {
    HapticManager::Haptic(engine::HapticPreset::HeavyImpact);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundFX(eSounds::MenuSound);
    // Both buttons get their listener again at the end of this method. Without this removal each
    // switch would add one more, and a single press would run SwitchPanel several times. Listeners
    // added to these buttons elsewhere are dropped too.
    for (engine::Button* button : {MainPanelButton.Get(), FragmentPanelButton.Get()})
        if (button) button->OnClick().RemoveAllListeners();
    if (engine::Button* fragments = FragmentPanelButton.Get()) {
        const auto children = fragments->Owner()->GetTransform().Children();
        // Children are picked by position, so their order under the button matters: the first is
        // hidden and the second shown. The size checks allow for a button with fewer children.
        if (children.size() > 0) children[0]->Owner().SetActive(false);
        if (children.size() > 1) children[1]->Owner().SetActive(true);
        fragments->SetInteractable(true);
    }
    // Any value other than fragmentPanel selects the main tab, so exactly one of the two panels is
    // meant to be active.
    const bool fragmentTab = panelType == IAPPanelType::fragmentPanel;
    Tint(FragmentPanelButton, fragmentTab ? selectedColor : unselectedColor);
    Tint(MainPanelButton, fragmentTab ? unselectedColor : selectedColor);
    SetActive(MainPanel, !fragmentTab);
    SetActive(FragmentPanel, fragmentTab);
    SetUp(fragmentTab ? exchangeFragmentsCards : exchangeCards);
    if (engine::Button* button = MainPanelButton.Get())
        button->OnClick().AddListener([this] { SwitchPanel(IAPPanelType::mainPanel); });
    if (engine::Button* button = FragmentPanelButton.Get())
        button->OnClick().AddListener([this] { SwitchPanel(IAPPanelType::fragmentPanel); });
}

void IAPPanelManager::UpdateData(IAPPanelType panelType) {
    if (IAPManager* shop = IAPManager::InstanceOrNull()) shop->CheckMeatFloor();
    SwitchPanel(panelType);
    for (const auto& ref : offerCards)
        if (IAPCard* card = ref.Get()) card->Refresh();
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    ShowAmount(stockMeat, resources, ResourceType::Meat);
    ShowAmount(stockCrystal, resources, ResourceType::greenFragment);
    ShowAmount(stockClaws, resources, ResourceType::Teeth);
    ShowAmount(stockGems, resources, ResourceType::Gems);
}

}  // namespace gameplay
