#pragma once
// The shop's offers: currency bundles, gem packs, Skip-it ticket packs, the daily one-time offer and the three
// packs (premium, starter, limited) that also give mini-bots or a skin. It keeps the scaled contents in step
// with the player's progress, grants an offer when the player takes it, and runs the offers' countdowns,
// which go on while the game is closed through the offline time.
//
// There is no store on this platform: taking an offer grants it, and nothing is paid.
//
// Progress (CheckMeatFloor): meatGivenProgress = the meat farm's income per minute × 60 + the sum of the
// player upgrades' current prices; clawsGivenProgress = 20, plus the black-market prices' sum from player
// level 2. The bundles and the one-time offer hold multiples of them (kScaling).
//
// Taking an offer grants its contents in order, at once, so a closed popup or a quit never loses a taken
// offer; one reward popup per entry then shows what was granted, the next opening from the previous one's
// collect, and OnProductBought is raised after the last. Offers stay on offer until their countdown ends
// and can be taken again.
//
// Countdowns. The one-time offer: 7200 s on the first run, then, on the first offline-time calculation of
// each local calendar day, a random 3600 to 10799 s; the day of the last such restart is kept under
// "LastLoginDate" in ISO 8601 ("yyyy-MM-ddTHH:mm:ss"), so neither a culture nor a day-month swap can move
// it. Timed packs: each kind's name + "TimeLeft"; one that runs out during play is marked -10 and hidden, and
// starts over at its full time at the next offline adjustment or start. Time away ("TimeSincePaused") is taken
// from the live time left of each countdown, never from an older stored value, so a focus change neither
// gives time back nor takes it twice. The time left is stored at every adjustment, when a pause begins and at
// quit (the packs' also every frame).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"
#include "core/shop/iap_info.h"
#include "core/shop/iap_type.h"

namespace gameplay {

class IAPManager : public studio::BehaviourSingleton<IAPManager> {
public:
    static constexpr std::string_view kTypeName = "IAPManager";
    using IAP_Type = gameplay::IAP_Type;

    static constexpr std::string_view kOneTimeOfferKey = "oneTimeOffer_TimeLeft";
    static constexpr std::string_view kFirstTimeOfferKey = "firstTimeOffer";
    static constexpr std::string_view kLastLoginDateKey = "LastLoginDate";
    static constexpr std::string_view kLastLoginDateFormat = "yyyy-MM-ddTHH:mm:ss";
    static constexpr std::string_view kTimeLeftSuffix = "TimeLeft";
    static constexpr float kFirstOneTimeOfferSeconds = 7200;
    static constexpr int kDailyOfferMinSeconds = 3600;
    static constexpr int kDailyOfferEndSeconds = 10800;  // excluded
    static constexpr double kClawsBase = 20;
    static constexpr int32_t kClawsBlackMarketLevel = 2;

    // Multiples of the progress measures that the scaled offers hold (0: that currency is left as it is).
    struct Scaling {
        IAP_Type type;
        double meatFactor;
        double clawsFactor;
    };
    static constexpr std::array<Scaling, 4> kScaling = {{{IAP_Type::oneTimeOffer, 1 / 1.6, 0},
                                                         {IAP_Type::smallBundle, 2.86, 5.75},
                                                         {IAP_Type::mediumBunlde, 5.48, 11},
                                                         {IAP_Type::largeBunlde, 12.46, 25}}};

    // Raised after the last reward popup of a taken offer was collected.
    static engine::Event<>& OnProductBought() { return Events().productBought; }
    // Raised by the exchange cards when they take their price and when their popup is collected.
    static engine::Event<>& OnProductExchange() { return Events().productExchange; }

    // The sixteen offers, one per kind, in the order of the kinds; set before start.
    std::array<IAP_INFO, 16> offers = MakeOffers();
    double meatGivenProgress = 0;
    double clawsGivenProgress = 0;
    engine::Ref<engine::SceneObject> OneTimeOffer;  // the one-time offer's HUD entry
    engine::Ref<engine::Text> OneTimeOfferTimer;
    float oneTimeOffer_TimeLeft = 0;
    bool oneTimeOfferActive = false;
    std::vector<IAP_Type> IAP_Timer_Packs;  // the kinds whose countdowns run, built at start

    // The record of `type`; a value outside the kinds yields the small bundle's.
    IAP_INFO& GetIAPInfo(IAP_Type type);
    const IAP_INFO& GetIAPInfo(IAP_Type type) const;

    void CheckMeatFloor();
    void ReceiveReward(IAP_Type type);
    // Shows the reward popups of `iap`'s contents from entry `index` on; OnProductBought after the last.
    void ReceiveRessources(const IAP_INFO& iap, std::size_t index);
    void AddRessources(ResourceType ressourceType, double amount);
    void DesactivateTimerPack(IAP_Type type);

    void SetupOneTimeOffer(float offerTime);
    void DailyOneTimeOffer();
    // The stored "LastLoginDate"; the earliest date when missing or unreadable.
    engine::DateTime GetLastLoginDate() const;

    // (Re)starts a timed offer's countdown with `timeLeft`; one at 0 or below starts over at its full time.
    void SetupPackOffer(IAP_Type packType, float timeLeft);
    void SetupInitialPack(IAP_Type packType, float initialTime) { SetupPackOffer(packType, initialTime); }
    void SetPackTimeLeftByKey(IAP_Type packType, float timeInSeconds);
    // A timed offer's full time; 0 with an error for any other.
    float GetPackInitialTime(IAP_Type packType) const;

    // Takes the time away from every running countdown.
    void RemoveTime();
    void RemovePackTime(IAP_INFO& pack, float timeSincePaused);

    // FormatTime of a timed offer's time left; "N/A" for any other.
    std::string GetFormattedTimeLeft(IAP_Type iapType) const;
    // "dD.hhH." from a day on, else "hh:mm:ss".
    static std::string FormatTime(float time);
    // "hh:mm:ss" with the hours not wrapped at a day.
    static std::string ClockText(float time);
    static void UpdateTimerText(float timeLeft, engine::Text* timerText);

    static std::string TimeLeftKey(IAP_Type type) { return std::string(EnumName(type)) + std::string(kTimeLeftSuffix); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct ShopEvents {
        engine::Event<> productBought;
        engine::Event<> productExchange;
    };
    static ShopEvents& Events() { return engine::Engine::Current().Services().Get<ShopEvents>(); }
    static std::array<IAP_INFO, 16> MakeOffers();

    void StartOneTimeOffer();
    void StartTimedPacks();
    void EndOneTimeOffer();
    void StorePackTimes();
    static void ShowEntry(const engine::Ref<engine::SceneObject>& entry, bool shown);

    engine::Subscription removeTime_;
    engine::Subscription dailyOffer_;
};

}  // namespace gameplay
