/*
 * Runs the look and the press of a purchase button for the rows derived from it. CheckCost picks a
 * mode from a RowOffer: last level, special currencies, or plain price, which may become a video
 * offer. Upgrade starts a press: in video mode it goes to ShowAds, which calls Upgrade again once
 * a video was watched; otherwise the bounce leads to CompletePress, which takes a fresh offer,
 * tests it, pays, buys and refreshes. The flags isAds, videoWatched and videoPaid_ carry the video
 * state between these steps.
 */
#include "menus/upgrades/upgrade_row.h"

#include <cmath>

#include "core/design/data_functions.h"
#include "core/design/game_data.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pulse.h"
#include "library/halvex_tools.h"
#include "kit/lm_mediation.h"
#include "core/ads/ads_manager.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

double UpgradeRow::WholePrice(double cost) {
    // The default rounding mode rounds half to even.
    return std::nearbyint(cost);
}

bool UpgradeRow::Covered(ResourceType type, double amount) {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // Without a ResourcesManager nothing is covered, so such a row does not become payable.
    return resources && resources->AreRessourcesAvailable(type, WholePrice(amount));
}

RowOffer RowOffer::Of(const UpgradeProperty& property) {
    RowOffer offer;
    offer.price = UpgradeRow::WholePrice(property.upgradeCost());
    offer.currency = property.resourceTypeNeeded;
    offer.atMax = DataFunctions::IsPropertyMaxLevel(property);
    // At the last level no special currencies are asked for. For a lower level, an empty list is
    // what sends CheckCost to CheckPrice.
    if (!offer.atMax && DataFunctions::DoesLevelRequireSpecialResources(property))
        offer.special = DataFunctions::GetResourcesNeededForLevel(property);
    return offer;
}

ClickDetector* UpgradeRow::Detector() const {
    engine::Button* button = buttonUpgrade.Get();
    return button ? button->Owner()->GetComponent<ClickDetector>() : nullptr;
}

void UpgradeRow::OnStart() {
    PressFeedback::OnClick(buttonUpgrade.Get(), this, &UpgradeRow::Upgrade);
}

void UpgradeRow::FillLabels(const UpgradeProperty& property, std::optional<double> price) {
    if (engine::Text* text = Title.Get()) text->SetText(property.Title);
    if (engine::Text* text = Level.Get())
        text->SetText("Level " + std::to_string(property.CurrentLevel()) + "/" + std::to_string(property.MaxLevel()));
    if (engine::Text* text = CostText.Get())
        text->SetText(UIManager::ConvertValue(WholePrice(price.value_or(property.upgradeCost())), "F2", "F0"));
    if (engine::Image* image = icon.Get()) image->SetSprite(property.icon);
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    if (engine::Image* image = resourceIcon.Get(); image && resources)
        image->SetSprite(resources->GetIcon(property.resourceTypeNeeded));

    // Slots are hidden first because the previous level may have asked for more currencies than
    // this one.
    for (const auto& slot : SpecialCost)
        if (engine::SceneObject* object = slot.Get()) object->SetActive(false);
    if (!DataFunctions::DoesLevelRequireSpecialResources(property)) return;
    const auto needed = DataFunctions::GetResourcesNeededForLevel(property);
    // Stops at the shorter of the two lists; the text and icon lists are checked on their own
    // below, as they may be shorter still.
    for (std::size_t i = 0; i < needed.size() && i < SpecialCost.size(); ++i) {
        const ResourceType type = needed[i].ressourceType;
        engine::Log::Info(std::string(EnumName(type)));
        // Filling the labels also writes to the preferences: the key of a shown currency is set
        // before CurrencyChange is called for it.
        engine::Preferences::Current().SetInt(ResourcesManager::NeededKey(type), 1);
        if (engine::SceneObject* object = SpecialCost[i].Get()) object->SetActive(true);
        if (i < SpecialCostText.size())
            if (engine::Text* text = SpecialCostText[i].Get())
                text->SetText(UIManager::ConvertValue(needed[i].ressourceAmount, "F2", "F0"));
        if (i < specialCostIcon.size())
            if (engine::Image* image = specialCostIcon[i].Get(); image && resources)
                image->SetSprite(resources->GetIcon(type));
        if (resources) resources->CurrencyChange(type);
    }
}

void UpgradeRow::ShowChild(int child) {
    engine::Button* button = buttonUpgrade.Get();
    if (!button) return;
    const auto& children = button->GetTransform().Children();
    // A child the button does not have is skipped.
    if (static_cast<std::size_t>(child) < children.size()) children[static_cast<std::size_t>(child)]->Owner().SetActive(true);
}

// Undoes the look that OfferVideo gives: both mode children are hidden, the sprite is put back,
// and the pulse is paused and rewound so that it does not stop halfway. With -1 neither child is
// shown and the caller picks one later.
void UpgradeRow::PriceLook(int child) {
    engine::Button* button = buttonUpgrade.Get();
    if (!button) return;
    const auto& children = button->GetTransform().Children();
    for (std::size_t i = 0; i < children.size() && i < 2; ++i) children[i]->Owner().SetActive(false);
    if (engine::Image* image = button->Owner()->GetComponent<engine::Image>()) image->SetSprite(UpgradeSprite);
    if (engine::Pulse* pulse = button->Owner()->GetComponent<engine::Pulse>()) {
        pulse->Pause();
        pulse->Rewind();
    }
    if (child >= 0) ShowChild(child);
}

void UpgradeRow::CheckCost(const RowOffer& offer) {
    // Only OfferVideo turns this on, so a refresh withdraws an earlier video offer unless
    // CheckPrice makes a new one.
    isAds = false;
    const bool priceCovered = Covered(offer.currency, offer.price);
    if (offer.atMax) {
        ShowMaxLevel(offer, priceCovered);
        return;
    }
    if (engine::Text* cost = CostText.Get()) cost->SetColor(engine::Color::White());
    if (!offer.special.empty()) CheckSpecialCosts(offer, priceCovered);
    else CheckPrice(offer, priceCovered);
    // This colour speaks for the main price alone. When only a special currency is lacking, the
    // price stays white and that currency's own text turns red.
    if (engine::Text* cost = CostText.Get()) cost->SetColor(priceCovered ? engine::Color::White() : lockColor);
}

void UpgradeRow::ShowMaxLevel(const RowOffer& offer, bool priceCovered) {
    if (engine::Text* cost = CostText.Get()) {
        // Replaces the price written by FillLabels, so CheckCost has to run after the labels are
        // filled.
        cost->SetText("MAX");
        cost->SetColor(offer.maxFollowsPrice && priceCovered ? engine::Color::White() : lockColor);
    }
    if (engine::Button* button = buttonUpgrade.Get()) button->SetInteractable(false);
}

void UpgradeRow::CheckSpecialCosts(const RowOffer& offer, bool priceCovered) {
    engine::Button* button = buttonUpgrade.Get();
    ClickDetector* detector = Detector();
    PriceLook(0);
    bool all = true;
    for (std::size_t i = 0; i < offer.special.size(); ++i) {
        const auto& needed = offer.special[i];
        const bool covered = Covered(needed.ressourceType, needed.ressourceAmount);
        if (i < SpecialCostText.size())
            if (engine::Text* text = SpecialCostText[i].Get())
                text->SetColor(covered ? engine::Color::White() : engine::Color::Red());
        if (!covered) {
            // The detector holds a single currency, so the last one lacking wins: if entries 0 and
            // 2 of three are short, a tap opens the popup for entry 2.
            if (detector) detector->ressourceNeeded = needed.ressourceType;
            all = false;
        }
    }
    const bool interactable = priceCovered && all;
    if (button) button->SetInteractable(interactable);
    // The price's currency is named only when the special ones are all covered and the price is
    // what is missing.
    if (all && !interactable && detector) detector->ressourceNeeded = offer.currency;
}

void UpgradeRow::CheckPrice(const RowOffer& offer, bool priceCovered) {
    engine::Button* button = buttonUpgrade.Get();
    ClickDetector* detector = Detector();
    PriceLook(-1);
    if (priceCovered) {
        if (button) button->SetInteractable(true);
        if (detector) detector->ressourceNeeded = offer.currency;
        ShowChild(0);
        videoWatched = false;
        return;
    }
    // A new draw is made at each refresh, so a row that cannot pay may gain or lose its video
    // offer while the funds stay the same.
    const bool offerVideo = engine::Random::Default().Value() < 0.5f && kit::LMMediation::IsRewardedReady() &&
                            !videoWatched && VideoAllowed();
    if (offerVideo) {
        OfferVideo();
        return;
    }
    // A watched video holds back the offer for one refresh that still cannot pay; clearing the
    // flag here lets the next one offer again.
    videoWatched = false;
    ShowChild(0);
    if (button) button->SetInteractable(false);
    if (detector) detector->ressourceNeeded = offer.currency;
}

void UpgradeRow::OfferVideo() {
    isAds = true;
    if (engine::Button* button = buttonUpgrade.Get()) {
        // Enabled although the price is not covered: isAds sends the next press to ShowAds instead
        // of to a purchase.
        button->SetInteractable(true);
        if (engine::Image* image = button->Owner()->GetComponent<engine::Image>()) image->SetSprite(AdsSprite);
        if (engine::Pulse* pulse = button->Owner()->GetComponent<engine::Pulse>()) pulse->Play();
    }
    ShowChild(1);
}

void UpgradeRow::Upgrade() {
    if (isAds) {
        ShowAds();
        return;
    }
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::Gem);
    engine::Button* button = buttonUpgrade.Get();
    if (!button) {
        // With no button there is nothing to bounce, so the press completes at once.
        CompletePress();
        return;
    }
    // The row may be gone when the bounce ends, so the callback holds a Ref and not a plain
    // pointer.
    engine::Ref<UpgradeRow> self(this);
    PressFeedback::Bounce(*button, [self] {
        if (UpgradeRow* row = self.Get()) row->CompletePress();
    });
}

void UpgradeRow::ShowAds() {
    engine::Ref<UpgradeRow> self(this);
    AdsManager* ads = AdsManager::InstanceOrNull();
    if (!ads) return;  // no gate, no video: nothing changes
    ads->ShowRv(VideoType(), [self](bool watched) {
        UpgradeRow* row = self.Get();
        // When the video was not watched to its reward, isAds stays on and the offer can be
        // pressed again.
        if (!watched || !row) return;
        row->videoWatched = true;
        // Both flags must be set before Upgrade is called: with isAds still on it would ask for
        // another video, and CompletePress needs videoPaid_ to skip the coverage test.
        row->isAds = false;
        row->videoPaid_ = true;
        row->Upgrade();
    }, false);
}

bool UpgradeRow::Affordable(const RowOffer& offer) {
    if (!Covered(offer.currency, offer.price)) return false;
    for (const auto& entry : offer.special)
        if (!Covered(entry.ressourceType, entry.ressourceAmount)) return false;
    return true;
}

void UpgradeRow::Pay(const RowOffer& offer) {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // Only a press paid by video can get here without a ResourcesManager, since Affordable is
    // false then; nothing is taken in that case.
    if (!resources) return;
    // What the player does not hold is not removed (the video path).
    resources->RemoveResources(offer.currency, offer.price);
    // Special amounts are stored unrounded in the offer, so they are rounded here to match what
    // Covered tested.
    for (const auto& entry : offer.special) resources->RemoveResources(entry.ressourceType, WholePrice(entry.ressourceAmount));
}

void UpgradeRow::CompletePress() {
    // Undoes the switching off done by Bounce. RefreshMenu, reached on every path below, then lets
    // the row set its real state.
    if (engine::Button* button = buttonUpgrade.Get()) button->SetInteractable(true);
    if (ClickDetector* detector = Detector()) detector->canClick = true;
    // Read and cleared in one step, ahead of the early return, so one video pays for one press at
    // most.
    const bool paidByVideo = std::exchange(videoPaid_, false);
    if (const std::string line = PressLog(); !line.empty()) engine::Log::Info(line);
    const std::optional<RowOffer> offer = CurrentOffer();
    if (!offer) {
        engine::Log::Error("Unknown upgrade type: " + RowName());
        RefreshMenu();
        return;
    }
    // Coverage is tested again now: another row may have spent the funds during the bounce.
    if (offer->sells && !offer->atMax && (paidByVideo || Affordable(*offer))) {
        // The offer was built before Buy raises the level, so the old level's price is taken; the
        // refresh comes last to show the new level.
        Pay(*offer);
        Buy();
    }
    RefreshMenu();
}

}  // namespace gameplay
