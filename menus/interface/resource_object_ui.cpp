/*
 * Keeps one currency counter in step with the resources manager. A delayed subscription refreshes
 * the counter once and then on every currency change; disabling drops both the subscription and
 * the button listener. Hiding goes through alpha and layout rather than deactivation, so a hidden
 * counter keeps listening and can show itself again.
 */
#include "menus/interface/resource_object_ui.h"

#include "menus/interface/ui_manager.h"
#include "core/economy/resources_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "library/behaviour_extensions.h"

namespace gameplay {

// Compares numeric values, so it depends on the order of ResourceType: a value inserted between
// the two bounds becomes special too.
bool ResourceObjectUI::isSpecialResource() const {
    return static_cast<int32_t>(resourceType) >= static_cast<int32_t>(ResourceType::whiteFragment) &&
           static_cast<int32_t>(resourceType) <= static_cast<int32_t>(ResourceType::brokenEggs);
}

void ResourceObjectUI::OnEnable() {
    studio::BehaviourExtensions::Invoke(this, [this] { Subscribe(); }, kSubscribeDelaySeconds);
    if (engine::SceneObject* button = ButtonAdd.Get())
        if (auto* click = button->GetComponent<engine::Button>())
            clickListener_ = click->OnClick().AddListener([this] { OpenIAPMenu(); });
}

void ResourceObjectUI::Subscribe() {
    // The delayed call can arrive after OnDisable has already disconnected; subscribing then would
    // leave a subscription that nothing ends.
    if (!IsActiveAndEnabled()) return;
    ResourcesManager* manager = ResourcesManager::Instance();
    // Without a manager the counter stays unsubscribed until it is next enabled.
    if (!manager) return;
    currencySubscription_ = manager->OnCurrencyChange.Subscribe([this](ResourceType type) { UpdateUI(type); });
    UpdateUI(resourceType);
}

void ResourceObjectUI::OnStart() {
    if (engine::Image* icon = resourceIcon.Get())
        if (ResourcesManager* manager = ResourcesManager::Instance()) icon->SetSprite(manager->GetIcon(resourceType));
}

void ResourceObjectUI::OnDisable() {
    currencySubscription_.Disconnect();
    if (engine::SceneObject* button = ButtonAdd.Get())
        if (auto* click = button->GetComponent<engine::Button>()) click->OnClick().RemoveListener(clickListener_);
    clickListener_ = 0;
}

void ResourceObjectUI::Show(bool shown) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
    if (auto* layout = GetComponent<engine::LayoutElement>()) layout->SetIgnoreLayout(!shown);
}

void ResourceObjectUI::UpdateUI(ResourceType type) {
    ResourcesManager* manager = ResourcesManager::Instance();
    if (!manager) return;
    if (type == resourceType) {
        const double amount = manager->AvailableAmount(resourceType);
        if (engine::Text* text = resourceText.Get()) text->SetText(UIManager::ConvertValue(amount, "F2", "F0"));
        // An amount of 0 or less hides the counter, a positive one brings it back.
        if (hideIfNull) Show(amount > 0);
    }
    // Runs for a change of any currency and after the hideIfNull step, so it has the last word: a
    // special currency at 0 whose unlocked key exists is shown again.
    if (isSpecialResource() && hideObject) {
        engine::Preferences& prefs = engine::Preferences::Current();
        if (prefs.HasKey(ResourcesManager::UnlockedKey(resourceType)))
            Show(true);
        else
            Show(prefs.HasKey(ResourcesManager::NeededKey(resourceType)));
    }
    // Repeated at each refresh, so a button switched off elsewhere returns with the next currency
    // change unless forceHideAddButton is set.
    if (engine::SceneObject* button = ButtonAdd.Get()) {
        button->SetActive(true);
        if (forceHideAddButton) button->SetActive(false);
    }
}

void ResourceObjectUI::OpenIAPMenu() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const auto type = static_cast<int32_t>(resourceType);
    const bool fragment = type >= static_cast<int32_t>(ResourceType::whiteFragment) &&
                          type <= static_cast<int32_t>(ResourceType::redFragment);
    if (fragment) ui->ActivateIAPMenuSpecific(true, IAPPanelManager::IAPPanelType::fragmentPanel);
    else ui->ActivateIAPMenu(true);
}

}  // namespace gameplay
