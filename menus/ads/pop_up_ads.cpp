/*
 * Fills the reusable ad-offer popup for one offer and routes its buttons. SetUpAds rebinds the
 * buttons and draws the content, so it has to run before each showing. From then on OnFrame keeps
 * the two paying buttons in step with video readiness and held tickets. A press on either goes
 * through ShowRv to the ads manager, which receives the offer's completion callback; OnDisable
 * drops both bindings again.
 */
#include "menus/ads/pop_up_ads.h"

#include <optional>

#include "core/economy/resources_manager.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "kit/lm_mediation.h"
#include "core/ads/chest_offer.h"
#include "menus/interface/ui_manager.h"
#include "core/shop/iap_manager.h"

namespace gameplay {

namespace {

// Skips the call when the state already matches, because the per-frame availability check comes
// through here.
void SetActive(engine::SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Counts as no ticket when there is no resources manager, so the skip button is then disabled.
bool HasTicket() {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    return resources && resources->AreRessourcesAvailable(ResourceType::Skipit, 1);
}

}  // namespace

void PopUpAds::SetUpAds(AdsType type, AdsManager::Completion onCompleted) {
    engine::Button* watch = m_RVButton.Get();
    engine::Button* skip = ButtonSkipIt.Get();
    engine::Button* close = m_CloseButton.Get();
    // The popup is reused between offers. Without this clearing, one press would also run the
    // callbacks bound for earlier offers.
    for (engine::Button* button : {watch, skip, close})
        if (button) button->OnClick().RemoveAllListeners();

    // The listeners hold this reference instead of a bare `this` and resolve it at each press, so
    // a press after the popup is gone does nothing.
    engine::Ref<PopUpAds> self(this);
    if (skip) {
        RefreshSkipIt();
        skip->OnClick().AddListener([self, type, onCompleted] {
            if (PopUpAds* popup = self.Get()) popup->SkipIt(type, onCompleted, true);
        });
    }
    // Sets the watch button's state now, so that it is right before the first OnFrame.
    CheckAdAvailability();
    if (watch)
        watch->OnClick().AddListener([self, type, onCompleted] {
            if (PopUpAds* popup = self.Get()) popup->ShowRv(type, onCompleted, false);
        });
    if (close)
        close->OnClick().AddListener([self] {
            if (PopUpAds* popup = self.Get()) popup->ClosePopUp();
        });
    ShowContent(type);
}

// Hides both holders first, so nothing of the previous offer stays visible. Chests then show the
// currency holder, skip and power-up offers the text holder, and other types leave both hidden.
void PopUpAds::ShowContent(AdsType type) {
    SetActive(RessourcesHolder.Get(), false);
    SetActive(TextHolder.Get(), false);
    if (const std::optional<ResourceType> currency = ChestOffer::CurrencyOf(type)) {
        SetActive(RessourcesHolder.Get(), true);
        if (engine::Image* icon = ressourceIcon.Get())
            if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
                icon->SetSprite(resources->GetIcon(*currency));
        UIManager* ui = UIManager::InstanceOrNull();
        if (type == AdsType::chestMeat)
            if (IAPManager* shop = IAPManager::InstanceOrNull()) {
                // A Meat chest follows the player's progress as the shop measures it, and grants what it shows.
                shop->CheckMeatFloor();
                // Read after CheckMeatFloor, which may affect the measure. A progress of 60 gives
                // 60 / 5 = 12, so amountGift becomes 12. The unrounded value goes to the text
                // formatter.
                const double meat = shop->meatGivenProgress / kMeatChestDivisor;
                if (ui) ui->amountGift = engine::mathf::RoundToInt(meat);
                if (engine::Text* text = amountText.Get()) text->SetText("+ " + UIManager::ConvertValue(meat, "F2", "F0"));
                return;
            }
        // Other chests, and a Meat chest when there is no shop, show the amount already stored in
        // the UI manager, so it must be set before SetUpAds. Without a UI manager the text reads
        // "+ 0".
        const int64_t amount = ui ? ui->amountGift : 0;
        if (engine::Text* text = amountText.Get()) text->SetText("+ " + std::to_string(amount));
        return;
    }
    const char* line = nullptr;
    const std::string* picture = nullptr;
    // Each case sets the line and the picture together, since both are used unconditionally below.
    // A new offer type with text needs both here, or it falls to the default and shows nothing.
    switch (type) {
        case AdsType::skipMission: line = "Skip Quest", picture = &SkipSprite; break;
        case AdsType::powerUpDamage: line = "x2 catching speed for 60s.", picture = &PowerUpDamageSprite; break;
        case AdsType::powerUpRessources:
            line = "x2 resources given by monsters for 60s.", picture = &PowerUpRessourcesSprite;
            break;
        case AdsType::powerUpXP: line = "x2 XP for 60s.", picture = &PowerUpXPSprite; break;
        default: return;  // no content
    }
    SetActive(TextHolder.Get(), true);
    if (engine::Text* title = titleT.Get()) title->SetText(line);
    if (engine::Image* icon = iconT.Get()) icon->SetSprite(*picture);
}

// `isValidate` is handed on unchanged: the watch listener passes false, the ticket listener true.
// With no ads manager the callback is still answered, with false, so the caller is not left
// waiting.
void PopUpAds::ShowRv(AdsType type, AdsManager::Completion onCompleted, bool isValidate) {
    if (AdsManager* ads = AdsManager::InstanceOrNull()) {
        ads->ShowRv(type, std::move(onCompleted), isValidate);
    } else if (onCompleted) {
        onCompleted(false);
    }
}

void PopUpAds::SkipIt(AdsType type, AdsManager::Completion onCompleted, bool isValidate) {
    // The ticket is checked at the press: a stale button never grants a reward nobody paid for.
    if (!HasTicket()) {
        // Disables the stale button at once instead of at the next frame.
        RefreshSkipIt();
        return;
    }
    ShowRv(type, std::move(onCompleted), isValidate);
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        resources->RemoveResources(ResourceType::Skipit, 1);
}

// The interactable flag is written only on a change, as this runs every frame. Child order
// matters: child 0 is the ready look, child 1 the not-ready look, and a button with fewer children
// is accepted.
void PopUpAds::CheckAdAvailability() {
    engine::Button* watch = m_RVButton.Get();
    if (!watch) return;
    const bool ready = kit::LMMediation::IsRewardedReady();
    if (watch->Interactable() != ready) watch->SetInteractable(ready);
    engine::Transform& transform = watch->GetTransform();
    if (transform.ChildCount() > 0) SetActive(&transform.GetChild(0)->Owner(), ready);
    if (transform.ChildCount() > 1) SetActive(&transform.GetChild(1)->Owner(), !ready);
}

void PopUpAds::RefreshSkipIt() {
    if (engine::Button* skip = ButtonSkipIt.Get()) {
        const bool ticket = HasTicket();
        if (skip->Interactable() != ticket) skip->SetInteractable(ticket);
    }
}

void PopUpAds::ClosePopUp() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ClosePopUpAds();
    engine::Log::Info("test");
}

void PopUpAds::RecieveReward(bool i_Status) {
    if (i_Status)
        if (engine::Button* watch = m_RVButton.Get()) watch->SetInteractable(false);
}

void PopUpAds::OnFrame() {
    CheckAdAvailability();
    RefreshSkipIt();
}

// Removing the listeners also releases the completion callbacks they captured. SetUpAds must run
// again before these two buttons respond.
void PopUpAds::OnDisable() {
    if (engine::Button* watch = m_RVButton.Get()) watch->OnClick().RemoveAllListeners();
    if (engine::Button* skip = ButtonSkipIt.Get()) skip->OnClick().RemoveAllListeners();
}

}  // namespace gameplay
