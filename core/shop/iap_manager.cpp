/*
 * Scales the shop's offers to the player's progress, hands out what was bought and keeps the
 * countdowns of the timed offers. On start it rescales, resumes or starts the countdowns and
 * subscribes to the offline calculation, whose end takes the time away off them and may open a
 * daily offer. OnFrame then counts down the one-time offer and the packs in IAP_Timer_Packs, which
 * StartTimedPacks fills with the offers whose timer is active. Time left is held in memory and in
 * the preferences, and the next start goes by the stored value.
 */
#include "core/shop/iap_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/bots/mini_bot_manager.h"
#include "core/design/bm_data.h"
#include "core/design/farm_data.h"
#include "core/design/game_data.h"
#include "core/design/player_data.h"
#include "core/economy/coins_reward_internet.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/player/player_skin.h"
#include "engine/audio/haptics.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {

// The skin that the premium offer unlocks, as a position in the player's skin list.
constexpr int kPremiumOfferSkin = 3;

void PlaySound(eSounds sound) {
    InterfaceFeedback::Current().PlaySound(sound);
}

bool IsPack(IAP_Type type) {
    return type == IAP_Type::premiumOffer || type == IAP_Type::starterPack || type == IAP_Type::limitedPack;
}

// Keeps the array access in bounds: a type outside 0 to 15 falls back to the first record.
std::size_t IndexOf(IAP_Type type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < 16 ? static_cast<std::size_t>(index) : 0;
}

engine::DateTime LocalNow() {
    return engine::DateTime::LocalFromUnixMilliseconds(engine::Time::UnixMillis(), engine::Time::UtcOffsetSeconds());
}

}  // namespace

// Each record's type equals its position, which is what lets GetIAPInfo index by type instead of
// searching.
std::array<IAP_INFO, 16> IAPManager::MakeOffers() {
    std::array<IAP_INFO, 16> records;
    for (std::size_t i = 0; i < records.size(); ++i) records[i].iAP_Type = static_cast<IAP_Type>(i);
    return records;
}

IAP_INFO& IAPManager::GetIAPInfo(IAP_Type type) { return offers[IndexOf(type)]; }
const IAP_INFO& IAPManager::GetIAPInfo(IAP_Type type) const { return offers[IndexOf(type)]; }

// Both totals start over on each call, so repeated calls do not add up. With a farm income of 50
// and a property price of 2000, meat comes to 50 * 60 + 2000 = 5000, and an offer with a
// meatFactor of 2 gets 10000. Without a GameManager, meat is 0 and claws stay at kClawsBase.
void IAPManager::CheckMeatFloor() {
    GameManager* game = GameManager::InstanceOrNull();
    meatGivenProgress = 0;
    clawsGivenProgress = kClawsBase;
    if (game) {
        if (const auto farm = game->GetFarmData(FarmType::farmMeat))
            meatGivenProgress += farm->GetValue(farm->farmUpgradeData.income) * 60;
        if (const auto player = game->GetPlayerData()) meatGivenProgress += player->GetTotalPropertyPrice();
        const auto gameData = game->GetGameData();
        if (gameData && gameData->CurrentLevel() >= kClawsBlackMarketLevel)
            if (const auto market = game->GetBMData()) clawsGivenProgress += market->GetTotalPropertyPrice();
    }
    for (const Scaling& scaling : kScaling) {
        IAP_INFO& offer = GetIAPInfo(scaling.type);
        // A factor of 0 leaves the amount already in the offer alone, and an offer without a Meat
        // entry is not given one.
        if (scaling.meatFactor > 0) offer.SetAmountByCategory(ResourceType::Meat, meatGivenProgress * scaling.meatFactor);
        if (scaling.clawsFactor > 0)
            offer.SetAmountByCategory(ResourceType::Teeth, clawsGivenProgress * scaling.clawsFactor);
    }
}

void IAPManager::ReceiveReward(IAP_Type type) {
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::HeavyImpact);
    PlaySound(eSounds::BuySound);
    const IAP_INFO& offer = GetIAPInfo(type);
    if (IsPack(offer.iAP_Type)) {
        InterfaceFeedback::Current().ClosePackOffer();
        if (!MiniBotManager::IsInstanceNull()) MiniBotManager::Instance()->InstanciatePack(offer.iAP_Type);
        if (offer.iAP_Type == IAP_Type::premiumOffer)
            if (PlayerSkin* skins = PlayerSkin::InstanceOrNull()) skins->UnlockSkin(kPremiumOfferSkin);
    }
    // Granted now, shown one popup at a time.
    for (const IAP_RESSOURCES& entry : offer.ressourcesToReceive) AddRessources(entry.ressourceToReceive, entry.amount);
    // Returns as soon as the first popup is up, so the save below does not wait for the player to
    // go through the rest.
    ReceiveRessources(offer, 0);
    engine::Preferences::Current().Save();
    DesactivateTimerPack(type);
}

// Walks the contents one index at a time, each popup's callback asking for the next. Two entries
// show index 0, then index 1, and the call with index 2 raises OnProductBought; an offer without
// contents raises it at once.
void IAPManager::ReceiveRessources(const IAP_INFO& iap, std::size_t index) {
    if (index >= iap.ressourcesToReceive.size()) {
        OnProductBought().Raise();
        return;
    }
    const IAP_RESSOURCES entry = iap.ressourcesToReceive[index];
    InterfaceFeedback& ui = InterfaceFeedback::Current();
    // When no reward can be shown the walk still goes on to the end, so OnProductBought is raised
    // even if no popup appears.
    if (!ui.CanShowReward()) {
        ReceiveRessources(iap, index + 1);
        return;
    }
    // The popups copy the contents they show: a later rescale does not change a chain that is showing.
    ui.ShowReward(entry.ressourceToReceive, entry.amount, [self = engine::Ref<IAPManager>(this), iap, index] {
        // If the manager is gone by the time the popup calls back, the walk stops here and the
        // event is not raised.
        if (IAPManager* shop = self.Get()) shop->ReceiveRessources(iap, index + 1);
    });
}

void IAPManager::AddRessources(ResourceType ressourceType, double amount) {
    PlaySound(eSounds::Gem);
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        resources->AddResources(ressourceType, engine::mathf::RoundHalfToEven(amount));
}

// ReceiveReward has already closed the pack panel for the three pack types; the call here also
// covers timed offers of other types.
void IAPManager::DesactivateTimerPack(IAP_Type type) {
    const IAP_INFO& offer = GetIAPInfo(type);
    if (!offer.isTimerPack || !offer.PackOffer) return;
    ShowEntry(offer.PackOffer, false);
    InterfaceFeedback::Current().ClosePackOffer();
}

void IAPManager::ShowEntry(const engine::Ref<engine::SceneObject>& entry, bool shown) {
    if (engine::SceneObject* object = entry.Get()) object->SetActive(shown);
}

void IAPManager::OnStart() {
    CheckMeatFloor();
    if (CoinsRewardInternet* offline = CoinsRewardInternet::InstanceOrNull()) {
        // RemoveTime is subscribed ahead of DailyOneTimeOffer because the time away belongs to the
        // countdown that was already running. The other way round, it would also be cut from a
        // daily offer that has just begun.
        removeTime_ = offline->OnCalculationFinshed.Subscribe([this] { RemoveTime(); });
        dailyOffer_ = offline->OnCalculationFinshed.Subscribe([this] { DailyOneTimeOffer(); });
    }
    StartOneTimeOffer();
    StartTimedPacks();
}

// A stored time above 0 resumes the offer where it stood. Otherwise the offer is off, except on
// the very first run, when the missing kFirstTimeOfferKey starts it with
// kFirstOneTimeOfferSeconds.
void IAPManager::StartOneTimeOffer() {
    engine::Preferences& prefs = engine::Preferences::Current();
    oneTimeOffer_TimeLeft = prefs.GetFloat(kOneTimeOfferKey, 0);
    if (oneTimeOffer_TimeLeft > 0) {
        oneTimeOfferActive = true;
        ShowEntry(OneTimeOffer, true);
        return;
    }
    oneTimeOfferActive = false;
    ShowEntry(OneTimeOffer, false);
    if (!prefs.HasKey(kFirstTimeOfferKey)) {
        SetupOneTimeOffer(kFirstOneTimeOfferSeconds);
        prefs.SetInt(kFirstTimeOfferKey, 1);
    }
}

void IAPManager::StartTimedPacks() {
    engine::Preferences& prefs = engine::Preferences::Current();
    // The list is rebuilt from nothing, as a pack listed twice would lose its time twice per
    // frame.
    IAP_Timer_Packs.clear();
    for (IAP_INFO& offer : offers) {
        if (!offer.isTimerPack) continue;
        const std::string key = TimeLeftKey(offer.iAP_Type);
        const bool stored = prefs.HasKey(key);
        const float t = prefs.GetFloat(key, 0);
        offer.packTimeLeft = t;
        // For a remote pack the stored time decides whether the timer runs. One that is not
        // remotely active goes on only with time left, while an active one runs from 0 up, a
        // missing key reading as 0. A stored kExpired is negative and keeps both off.
        if (offer.isRemotePack) {
            if (!offer.RemotePackActive && t <= 0) {
                offer.PackTimerActive = false;
                offer.packTimeLeft = 0;
            } else {
                offer.PackTimerActive = t >= 0;
            }
        }
        if (!offer.PackTimerActive) continue;
        // A pack without a stored time begins with its full packInitialTime; a stored time of 0 or
        // less makes SetupPackOffer start the countdown over.
        SetupPackOffer(offer.iAP_Type, stored ? t : offer.packInitialTime);
        IAP_Timer_Packs.push_back(offer.iAP_Type);
    }
}

void IAPManager::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    if (oneTimeOfferActive) {
        oneTimeOffer_TimeLeft -= dt;
        // The last frame usually takes the time below 0, so the text gets a clamped value and ends
        // on 00:00:00.
        UpdateTimerText(std::max(oneTimeOffer_TimeLeft, 0.0f), OneTimeOfferTimer.Get());
        if (oneTimeOffer_TimeLeft <= 0) {
            EndOneTimeOffer();
            engine::Preferences::Current().SetFloat(kOneTimeOfferKey, 0);
        }
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    for (IAP_Type type : IAP_Timer_Packs) {
        IAP_INFO& pack = GetIAPInfo(type);
        if (!pack.PackTimerActive) continue;
        // A pack that has run out stays at kExpired, and the subtraction is skipped so that the
        // marker does not drift. The marker is stored like any other time, which is how the next
        // start tells a pack that ran out from one that never ran.
        if (pack.packTimeLeft > 0) {
            pack.packTimeLeft -= dt;
            if (pack.packTimeLeft <= 0) {
                pack.packTimeLeft = IAP_INFO::kExpired;
                ShowEntry(pack.PackOffer, false);
            }
        }
        prefs.SetFloat(TimeLeftKey(type), pack.packTimeLeft);
    }
}

void IAPManager::EndOneTimeOffer() {
    oneTimeOfferActive = false;
    ShowEntry(OneTimeOffer, false);
}

// Replaces whatever countdown was running. The new time is stored at once, as OnFrame does not
// write the running one-time countdown.
void IAPManager::SetupOneTimeOffer(float offerTime) {
    if (!OneTimeOffer) return;
    oneTimeOffer_TimeLeft = offerTime;
    engine::Preferences::Current().SetFloat(kOneTimeOfferKey, offerTime);
    oneTimeOfferActive = true;
    ShowEntry(OneTimeOffer, true);
}

engine::DateTime IAPManager::GetLastLoginDate() const {
    const std::string stored = engine::Preferences::Current().GetString(kLastLoginDateKey);
    const auto parsed = engine::DateTime::ParseExact(stored, kLastLoginDateFormat, engine::DateTimeKind::Local);
    // A missing or unreadable date becomes the earliest one, so DailyOneTimeOffer treats it as an
    // earlier day.
    return parsed ? *parsed : engine::DateTime::MinValue();
}

void IAPManager::DailyOneTimeOffer() {
    const engine::DateTime last = GetLastLoginDate();
    const engine::DateTime now = LocalNow();
    // Calendar days are compared, not elapsed hours: 23:50 and 00:10 the next morning are
    // different days, 00:10 and 23:50 of the same day are not. A clock set back to an earlier day
    // brings no offer.
    const engine::DateTime lastDay(last.Year(), last.Month(), last.DayOfMonth());
    const engine::DateTime today(now.Year(), now.Month(), now.DayOfMonth());
    if (!(lastDay < today)) return;
    SetupOneTimeOffer(
        static_cast<float>(engine::Random::Default().Range(kDailyOfferMinSeconds, kDailyOfferEndSeconds)));
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetString(kLastLoginDateKey, now.Format(kLastLoginDateFormat));
    prefs.Save();
}

// Time above 0 is taken over and the entry shown. With 0 or less the countdown starts over:
// kExpired on a pack whose packInitialTime is 3600 ends with 3600 in memory and in the
// preferences, and the entry visible.
void IAPManager::SetupPackOffer(IAP_Type packType, float timeLeft) {
    IAP_INFO& pack = GetIAPInfo(packType);
    if (!pack.isTimerPack) return;
    pack.packTimeLeft = timeLeft;
    if (timeLeft > 0) {
        ShowEntry(pack.PackOffer, true);
        return;
    }
    ShowEntry(pack.PackOffer, false);
    SetPackTimeLeftByKey(packType, GetPackInitialTime(packType));
}

void IAPManager::SetPackTimeLeftByKey(IAP_Type packType, float timeInSeconds) {
    IAP_INFO& pack = GetIAPInfo(packType);
    pack.packTimeLeft = timeInSeconds;
    engine::Preferences::Current().SetFloat(TimeLeftKey(packType), timeInSeconds);
    ShowEntry(pack.PackOffer, true);
}

float IAPManager::GetPackInitialTime(IAP_Type packType) const {
    const IAP_INFO& pack = GetIAPInfo(packType);
    if (!pack.isTimerPack) {
        engine::Log::Error("NO INITIAL TIME FOUNDED");
        return 0;
    }
    return pack.packInitialTime;
}

void IAPManager::RemoveTime() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const float away = prefs.GetFloat(CoinsRewardInternet::kTimeSincePausedKey, 0);
    if (oneTimeOfferActive) {
        oneTimeOffer_TimeLeft -= away;
        if (oneTimeOffer_TimeLeft <= 0) EndOneTimeOffer();
        // The stored value may be negative, for example 100 left minus 250 away gives -150;
        // StartOneTimeOffer reads anything not above 0 as no offer.
        prefs.SetFloat(kOneTimeOfferKey, oneTimeOffer_TimeLeft);
    }
    for (IAP_Type type : IAP_Timer_Packs) RemovePackTime(GetIAPInfo(type), away);
}

// A pack that runs out while the player is away starts over: 300 left minus 900 away is clamped to
// 0, and SetupPackOffer then restores the full initial time. The clamp returns exactly 0, which
// makes the comparison with == reliable.
void IAPManager::RemovePackTime(IAP_INFO& pack, float timeSincePaused) {
    if (!pack.PackTimerActive) return;
    pack.packTimeLeft = std::max(0.0f, pack.packTimeLeft - timeSincePaused);
    engine::Preferences::Current().SetFloat(TimeLeftKey(pack.iAP_Type), pack.packTimeLeft);
    if (pack.packTimeLeft == 0) {
        pack.packTimeLeft = IAP_INFO::kExpired;
        SetupPackOffer(pack.iAP_Type, IAP_INFO::kExpired);
    }
}

void IAPManager::StorePackTimes() {
    engine::Preferences& prefs = engine::Preferences::Current();
    for (IAP_Type type : IAP_Timer_Packs) {
        const IAP_INFO& pack = GetIAPInfo(type);
        if (pack.PackTimerActive) prefs.SetFloat(TimeLeftKey(type), pack.packTimeLeft);
    }
}

void IAPManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    StorePackTimes();
    if (oneTimeOfferActive) engine::Preferences::Current().SetFloat(kOneTimeOfferKey, oneTimeOffer_TimeLeft);
}

void IAPManager::OnApplicationQuit() {
    StorePackTimes();
    // Written even when no offer is running, since a time of 0 or less simply reads as no offer on
    // the next start.
    engine::Preferences::Current().SetFloat(kOneTimeOfferKey, oneTimeOffer_TimeLeft);
}

std::string IAPManager::GetFormattedTimeLeft(IAP_Type iapType) const {
    const IAP_INFO& offer = GetIAPInfo(iapType);
    // The clamp hides the kExpired marker, so a pack that has run out reads 00:00:00.
    return offer.isTimerPack ? FormatTime(std::max(offer.packTimeLeft, 0.0f)) : "N/A";
}

// From one day up the text drops minutes and seconds: 93784 seconds are 1 day and 7384 seconds,
// giving "1D.02H.". Below a day, 3725 seconds give "01:02:05".
std::string IAPManager::FormatTime(float time) {
    const double t = time;
    const auto days = static_cast<long long>(std::floor(t / 86400));
    const auto hours = static_cast<long long>(std::floor(std::fmod(t, 86400) / 3600));
    char text[48];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldD.%02lldH.", days, hours);
        return text;
    }
    const auto minutes = static_cast<long long>(std::floor(std::fmod(t, 3600) / 60));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(t, 60)));
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

// Unlike FormatTime, hours are not wrapped into days: 90000 seconds give "25:00:00" here and
// "1D.01H." there. Fractions are cut off, so 59.9 shows as 59 seconds.
std::string IAPManager::ClockText(float time) {
    const double t = time;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(std::floor(t / 3600)),
                  static_cast<long long>(std::floor(std::fmod(t, 3600) / 60)),
                  static_cast<long long>(std::floor(std::fmod(t, 60))));
    return text;
}

void IAPManager::UpdateTimerText(float timeLeft, engine::Text* timerText) {
    if (timerText) timerText->SetText(ClockText(timeLeft));
}

}  // namespace gameplay
