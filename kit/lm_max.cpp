/*
 * Connects the mediation manager's show and hide requests to ad units backed by the ads service.
 * InitializeModule builds one unit for each configured id and starts the service; loading waits
 * until both consent and initialisation are done, in whichever order they come. Service results
 * return through queue_, which OnFrame drains on the main thread. App-open ads also have their own
 * path, TryAppOpen, taken on the first load and on each return to the game.
 */
#include "kit/lm_max.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "kit/lm_mediation_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent.h"

namespace kit {

namespace {
engine::AdsService* Port() { return engine::Engine::Current().Services().Find<engine::AdsService>(); }
}  // namespace

// The manager holds plain pointers to the units, so they are unregistered before units_ frees
// them. Without a running engine there is no manager to look for.
LMMax::~LMMax() {
    if (engine::Engine::CurrentOrNull())
        if (LMMediationManager* manager = LMSingleton<LMMediationManager>::Find())
            for (auto& u : units_) manager->UnregisterAdUnit(u.get());
}

LMModule* LMMax::Parent() const { return LMSingleton<LMMediationManager>::Instance(); }

void LMMax::InitializeCallbacks() {
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Instance();
    StartOnInitializationOf(*manager);
    LMMediationCallbacks& events = manager->Events();
    // Builds the handler for one kind of ad. It captures `kind` by value because the handler
    // outlives this call.
    const auto relay = [this](LMAdType kind) {
        return [this, kind](const std::string& unitId, const std::function<void(bool)>& callback,
                            const std::string& placement) { Show(kind, unitId, callback, placement); };
    };
    Keep(events.OnShowRewardedRequest.Subscribe(relay(LMAdType::Rewarded)));
    Keep(events.OnShowInterstitialRequest.Subscribe(relay(LMAdType::Interstitial)));
    Keep(events.OnShowAppOpenRequest.Subscribe(relay(LMAdType::AppOpen)));
    Keep(events.OnShowMrecRequest.Subscribe(relay(LMAdType::MREC)));
    Keep(events.OnHideMrecRequest.Subscribe([this] { HideAll(LMAdType::MREC); }));
    // A banner request carries no callback, so it cannot use the relay and passes a null one.
    Keep(events.OnShowBannerRequest.Subscribe([this](const std::string& unitId, const std::string& placement) {
        Show(LMAdType::Banner, unitId, nullptr, placement);
    }));
    Keep(events.OnHideBannerRequest.Subscribe([this] { HideAll(LMAdType::Banner); }));
    // If the module is already initialised, the units load now; otherwise this only records the
    // consent, and the OnInitialized handler below starts the loading.
    Keep(LMUserConsent::OnComplete().Subscribe([this] {
        consentComplete_ = true;
        if (engine::AdsService* port = Port()) port->SetUserConsent(true);
        LoadAllWhenReady();
    }));
    Keep(Callbacks().OnInitialized.Subscribe([this](bool) { LoadAllWhenReady(); }));
}

void LMMax::OnAwake() { loadEvents_.Attach(); }

void LMMax::InitializeModule() {
    // Without the service the step still completes, as failed, and no units are made.
    engine::AdsService* port = Port();
    if (!port) {
        LogError({"No ads mediation service."});
        InitializationComplete(false);
        return;
    }
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Instance();
    const struct {
        LMAdType kind;
        const char* key;
    } kinds[] = {{LMAdType::Rewarded, "RewardedUnitId"}, {LMAdType::Interstitial, "InterstitialUnitId"},
                 {LMAdType::Banner, "BannerUnitId"}, {LMAdType::MREC, "MrecUnitId"},
                 {LMAdType::AppOpen, "AppOpenUnitId"}};
    for (const auto& k : kinds) {
        std::string id = Settings()->Text(k.key);
        // An empty id means the kind is not used: it gets no unit, and requests for it later find
        // nothing to show.
        if (id.empty()) continue;
        units_.push_back(std::make_unique<LMAdUnit>(k.kind, std::move(id), *this, queue_));
        units_.back()->SetLoadListener([this](const LMAdUnit& unit, bool loaded, double seconds) {
            if (loaded)
                loadEvents_.OnLoaded(unit.Kind(), unit.UnitId(), seconds);
            else
                loadEvents_.OnLoadFailed(unit.Kind(), unit.UnitId(), seconds, "No fill");
            if (unit.Kind() != LMAdType::AppOpen) return;
            // Only the first load counts as a cold start; later loads just raise the event. The
            // flag is set before the attempt, so a load reported during it cannot start a second
            // one.
            if (loaded && !appOpenLoadedOnce_) {
                appOpenLoadedOnce_ = true;
                TryAppOpen(true);
            }
            // Raised after the attempt to show, so that a listener such as LMLoadingScreen can
            // already see the ad on the screen and wait for it to close.
            if (LMMediationManager* mediation = LMSingleton<LMMediationManager>::Find())
                (loaded ? mediation->Events().OnAppOpenLoaded : mediation->Events().OnAppOpenLoadFailed).Raise();
        });
        manager->RegisterAdUnit(units_.back().get());
    }
    // The service may answer on another thread or after this module is gone. The callback
    // therefore touches only the weakly held queue, and InitializationComplete runs when OnFrame
    // drains it.
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->Initialize(Settings()->Text("SdkKey"), consentComplete_, [this, queue](bool started) {
        if (auto q = queue.lock()) q->Post([this, started] { InitializationComplete(started); });
    });
}

void LMMax::OnFrame() {
    // Pumped before the drain, so that work the service posts during the pump runs in this same
    // frame.
    if (engine::AdsService* port = Port()) port->Pump(engine::Time::GameTime());
    queue_->Drain();
}

void LMMax::HideAll(LMAdType kind) {
    for (auto& u : units_)
        if (u->Kind() == kind) u->Hide();
}

void LMMax::LoadAllWhenReady() {
    // Called from both the consent and the initialisation handler; the first of the two calls
    // returns here and the second loads the units.
    if (!consentComplete_ || !IsInitialized()) return;
    for (auto& u : units_) u->Load();
}

// The first unit created for the kind, or null when no id was configured for it.
LMAdUnit* LMMax::DefaultUnit(LMAdType kind) const {
    for (auto& u : units_)
        if (u->Kind() == kind) return u.get();
    return nullptr;
}

// An unknown or empty id falls back to the kind's default unit, so a caller need not know the ids.
LMAdUnit* LMMax::UnitFor(LMAdType kind, const std::string& unitId) const {
    for (auto& u : units_)
        if (u->Kind() == kind && u->UnitId() == unitId) return u.get();
    return DefaultUnit(kind);
}

void LMMax::Show(LMAdType kind, const std::string& unitId, const std::function<void(bool)>& callback,
                 const std::string& placement) {
    // Without a unit of this kind nothing is shown and the callback is not called.
    if (LMAdUnit* unit = UnitFor(kind, unitId)) unit->Show(placement, callback);
}

void LMMax::TryAppOpen(bool coldStart) {
    LMAdUnit* unit = DefaultUnit(LMAdType::AppOpen);
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Find();
    // Readiness is tested first, so AppOpenChance is consulted only when an ad could be shown at
    // once.
    if (!unit || !manager || !unit->IsReady()) return;
    const bool firstLaunchFlag = Settings()->Flag("AppOpenShowAtFirstLaunch", false);
    const double offset = Settings()->Number("AppOpenCoolDownOffset", 0.0);
    // The manager makes the final decision from the kind of start, the first-launch flag and the
    // cool-down offset; the placement name records which start it was.
    if (manager->AppOpenChance(coldStart, firstLaunchFlag, offset)) unit->Show(coldStart ? "ColdStart" : "Resume", nullptr);
}

void LMMax::OnApplicationPause(bool paused) {
    // Only the return from a pause tries an ad, as a resume and not as a cold start.
    if (!paused) TryAppOpen(false);
}

}  // namespace kit
