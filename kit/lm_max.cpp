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

LMMax::~LMMax() {
    if (engine::Engine::CurrentOrNull())
        if (LMMediationManager* manager = LMSingleton<LMMediationManager>::Find())
            for (auto& u : units_) manager->UnregisterAdUnit(u.get());
}

LMModule* LMMax::Parent() const { return LMSingleton<LMMediationManager>::Instance(); }

void LMMax::InitializeCallbacks() {
    LMMediationManager* manager = LMSingleton<LMMediationManager>::Instance();
    StartOnInitializationOf(*manager);
    Keep(manager->Events().OnShowRewardedRequest.Subscribe(
        [this](const std::string& unitId, const std::function<void(bool)>& callback, const std::string& placement) {
            ShowRewarded(unitId, callback, placement);
        }));
    Keep(LMUserConsent::OnComplete().Subscribe([this] {
        consentComplete_ = true;
        if (engine::AdsService* port = Port()) port->SetUserConsent(true);
        LoadAllWhenReady();
    }));
    Keep(Callbacks().OnInitialized.Subscribe([this](bool) { LoadAllWhenReady(); }));
}

void LMMax::OnAwake() { LMRemoteConfigTable::Current().AddDefaultValue("SendMaxLoadingEvents", 0, LMRemoteRange{0, 1}); }

void LMMax::InitializeModule() {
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
                 {LMAdType::Banner, "BannerUnitId"}};
    for (const auto& k : kinds) {
        std::string id = Settings()->Text(k.key);
        if (id.empty()) continue;
        units_.push_back(std::make_unique<LMAdUnit>(k.kind, std::move(id), *this, queue_));
        manager->RegisterAdUnit(units_.back().get());
    }
    std::weak_ptr<LMMainThreadQueue> queue = queue_;
    port->Initialize(Settings()->Text("SdkKey"), consentComplete_, [this, queue](bool started) {
        if (auto q = queue.lock()) q->Post([this, started] { InitializationComplete(started); });
    });
}

void LMMax::OnFrame() {
    if (engine::AdsService* port = Port()) port->Pump(engine::Time::GameTime());
    queue_->Drain();
}

void LMMax::LoadAllWhenReady() {
    if (!consentComplete_ || !IsInitialized()) return;
    for (auto& u : units_) u->Load();
}

LMAdUnit* LMMax::DefaultUnit(LMAdType kind) const {
    for (auto& u : units_)
        if (u->Kind() == kind) return u.get();
    return nullptr;
}

void LMMax::ShowRewarded(const std::string& unitId, const std::function<void(bool)>& callback,
                                  const std::string& placement) {
    LMAdUnit* unit = nullptr;
    for (auto& u : units_)
        if (u->Kind() == LMAdType::Rewarded && u->UnitId() == unitId) unit = u.get();
    if (!unit) unit = DefaultUnit(LMAdType::Rewarded);
    if (unit) unit->Show(placement, callback);
}

}  // namespace kit
