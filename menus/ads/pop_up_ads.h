#pragma once
// The ad-offer popup: what the offer gives (a currency and its amount, or a picture and a line), a watch
// button (its child 0 shown when a video is ready, child 1 when none is), a button that pays the offer with one
// Skip-it ticket instead, and a close button. Both paying buttons go through the ads manager's gate.
//
// Watch and Skip-it are interactable only while they can pay (a ready video; at least one ticket held); both
// are checked again every frame while the popup shows, and at the press.
//
// A chest shows its amount; a Meat chest's amount is the shop's Meat progress measure over five, which is
// also what the chest grants.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/ads/ads_manager.h"

namespace gameplay {

class PopUpAds : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopUpAds";
    // A Meat chest offers a fifth of the shop's Meat progress measure.
    static constexpr double kMeatChestDivisor = 5;

    engine::Ref<engine::Button> m_RVButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> ButtonSkipIt;
    engine::Ref<engine::SceneObject> RessourcesHolder;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> ressourceIcon;
    engine::Ref<engine::SceneObject> TextHolder;
    engine::Ref<engine::Text> titleT;
    engine::Ref<engine::Image> iconT;
    std::string SkipSprite = "SkipIcon";
    std::string PowerUpDamageSprite = "PowerUpDamageIcon";
    std::string PowerUpXPSprite = "PowerUpXPIcon";
    std::string PowerUpRessourcesSprite = "PowerUpRessourcesIcon";

    // Prepares the popup for the offer of `type`; `onCompleted` is told whether it was paid for.
    void SetUpAds(AdsType type, AdsManager::Completion onCompleted);
    void ShowRv(AdsType type, AdsManager::Completion onCompleted, bool isValidate);
    // Pays with one ticket: the reward is granted, then the ticket taken. Without a ticket nothing happens.
    void SkipIt(AdsType type, AdsManager::Completion onCompleted, bool isValidate);
    void CheckAdAvailability();
    void ClosePopUp();
    void RecieveReward(bool i_Status);

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowContent(AdsType type);
    void RefreshSkipIt();
};

}  // namespace gameplay
