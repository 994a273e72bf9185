/*
 * Wires the ad and reward interface by hand on top of the economy scene, for tests that derive
 * from the fixture. A test calls BuildAds first; it fills the member pointers and, when the
 * service has videos to give, runs frames until one is ready. The helpers then click buttons, pass
 * time and read the popups and resources through those pointers.
 */
#pragma once
// The managers on the shipped design data with the interface manager, its reward popup and gift chest, the
// ad-offer popup with its buttons and the ads manager; optionally the kit on the offline ads service with
// chosen settings, so that rewarded videos load and end as those settings say.
#include <optional>
#include <string>

#include "core/economy/resources_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/ads/ads_manager.h"
#include "menus/ads/pop_up_ads.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/economy_scene.h"
#include "tests/support/rewarded_kit.h"

namespace adstest {

using engine::SceneObject;

class AdsScene : public economytest::EconomyScene {
protected:
    Managers m;
    // These pointers stay null until BuildAds has run, and the helpers use them without a check.
    gameplay::UIManager* ui = nullptr;
    gameplay::AdsManager* ads = nullptr;
    gameplay::PopUpAds* popup = nullptr;

    // Quick loads and watches, so that a flow takes a few frames.
    static engine::OfflineAdsSettings Service(engine::AdShowOutcome outcome, bool fill = true) {
        engine::OfflineAdsSettings settings;
        settings.fill = fill;
        // At the 60 frames a second that Seconds() counts with, loading takes about 6 frames and
        // watching about 30.
        settings.loadSeconds = 0.1;
        settings.watchSeconds = 0.5;
        settings.outcome = outcome;
        return settings;
    }

    // Without `service` no video is ever ready.
    void BuildAds(std::optional<engine::OfflineAdsSettings> service = std::nullopt) {
        // `m` is assigned only when BuildManagers returns, so the callback must not use it; it
        // works on ui, popup and ads instead.
        m = BuildManagers([&] {
            if (service) testsupport::AddRewardedKit(Eng(), DataPath(), *service);
            ui = SceneObject::Create("UIManager")->AddComponent<gameplay::UIManager>();
            SceneObject* reward = SceneObject::Create("PopUpReward", SceneObject::Create("RewardCanvas"));
            ui->PopUpReward = reward;
            ui->PR_Card = SceneObject::Create("Card", reward);
            ui->PR_CollectButton = SceneObject::Create("Collect", ui->PR_Card.Get())->AddComponent<engine::Button>();
            // Hidden once its parts are in place, so RewardShown() is false until something opens
            // the popup.
            reward->SetActive(false);
            SceneObject* chest = SceneObject::Create("GiftChest");
            ui->GiftChest = chest;
            ui->GiftButton = SceneObject::Create("Button", chest)->AddComponent<engine::Button>();
            ui->fillImage = SceneObject::Create("Fill", chest)->AddComponent<engine::Image>();
            chest->SetActive(false);

            SceneObject* popupObject = SceneObject::Create("PopUpAds", SceneObject::Create("AdsCanvas"));
            ui->PopUpAds = popupObject;
            popup = popupObject->AddComponent<gameplay::PopUpAds>();
            popup->m_RVButton = SceneObject::Create("Watch", popupObject)->AddComponent<engine::Button>();
            // No field points to these two children: their names and their place under the watch
            // button are all there is to find them by.
            SceneObject::Create("Ready", popup->m_RVButton->Owner());
            SceneObject::Create("NoVideo", popup->m_RVButton->Owner());
            popup->ButtonSkipIt = SceneObject::Create("SkipIt", popupObject)->AddComponent<engine::Button>();
            popup->m_CloseButton = SceneObject::Create("Close", popupObject)->AddComponent<engine::Button>();
            SceneObject* holder = SceneObject::Create("Resources", popupObject);
            popup->RessourcesHolder = holder;
            popup->amountText = SceneObject::Create("Amount", holder)->AddComponent<engine::Text>();
            popup->ressourceIcon = SceneObject::Create("Icon", holder)->AddComponent<engine::Image>();
            SceneObject* text = SceneObject::Create("Text", popupObject);
            popup->TextHolder = text;
            popup->titleT = SceneObject::Create("Title", text)->AddComponent<engine::Text>();
            popup->iconT = SceneObject::Create("Icon", text)->AddComponent<engine::Image>();
            popupObject->SetActive(false);

            // Created last, when the interface manager and the ad popup already have their parts
            // assigned.
            ads = SceneObject::Create("AdsManager")->AddComponent<gameplay::AdsManager>();
        });
        // With fill off a video would never become ready, so there is nothing to wait for. A
        // failed ASSERT_TRUE leaves only this function, not the test that called it.
        if (service && service->fill) {
            ASSERT_TRUE(testsupport::UntilRewardedReady([this] { Frames(1); }));
        }
    }

    // Looks at the whole parent chain: the popup counts as shown only while its canvas is active
    // too.
    bool PopupShown() const { return ui->PopUpAds.Get()->ActiveInHierarchy(); }
    bool RewardShown() const { return ui->PopUpReward.Get()->ActiveInHierarchy(); }
    static bool Click(const engine::Ref<engine::Button>& button) { return engine::ClickDispatcher::Click(*button.Get()); }
    double Held(gameplay::ResourceType type) { return m.resources->AvailableAmount(type); }
    void Unlock(std::size_t area) { m.game->GetGameData()->areas.at(area).SetIsUnlocked(true); }
    // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest frame: 0.5 s
    // gives 30 frames, 0.01 s gives 1, and anything under 1/120 s gives none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace adstest
