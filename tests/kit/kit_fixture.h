#pragma once
// The whole kit on its persistent object, with the shipped kit settings, on a fresh engine. Unless a test
// says otherwise, the data-protection popup is accepted as soon as it can be clicked, as a player would, and
// the deployment names the attribution tokens.
#include <memory>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "kit/lm_kit.h"
#include "kit/lm_settings_store.h"
#include "kit/lumora_sdk.h"
#include "tests/support/engine_fixture.h"

namespace kittest {

inline constexpr std::string_view kGdprAccept = "LumoraSDK/LMCustomGDPR/GdprPopup/AcceptButton";
inline constexpr std::string_view kGdprRefuse = "LumoraSDK/LMCustomGDPR/GdprPopup/RefuseButton";

// Whether the button at `path` is on screen and can be clicked.
inline bool Clickable(std::string_view path) {
    engine::SceneObject* o = engine::FindObject(path);
    auto* button = o && o->ActiveInHierarchy() ? o->GetComponent<engine::Button>() : nullptr;
    return button && engine::ClickDispatcher::CanClick(*button);
}

class ConsentAccepter final : public engine::EngineSystem {
public:
    static constexpr std::string_view kTypeName = "ConsentAccepter";
    bool enabled = true;
    int clicks = 0;
    void OnInput() override {
        if (enabled && Clickable(kGdprAccept) && engine::ClickDispatcher::Click(kGdprAccept)) ++clicks;
    }
};

class KitFixture : public testsupport::EngineFixture {
protected:
    KitFixture() {
        Eng().Assets().SetContentRoot(SILK_CONTENT_DIR);
        accepter_ = &Eng().AddSystem(std::make_unique<ConsentAccepter>());
        kit::LMSettingsStore::Current().SetDeployment(ConfiguredDeployment());
    }

    // A deployment with the tokens the attribution modules need to complete with success.
    static engine::Json ConfiguredDeployment() {
        engine::Json thresholds = engine::Json::array();
        for (double t : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0})
            thresholds.push_back({{"LtvThreshold", t}, {"AdjustToken", "ltv" + std::to_string(static_cast<int>(t * 10))}});
        return {{"LMAdjustSettings", {{"AppToken", "app-token"}}}, {"LMAdjustLtvTrackerSettings", {{"LtvThresholds", thresholds}}}};
    }

    void BuildKit() {
        Build([] { kit::AddKitModules(*engine::SceneObject::Create("LumoraSDK")); });
    }
    // Runs frames until the kit has reported its tree initialised (at most `limit`); returns the frames run.
    int FramesUntilInitialized(int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (kit::LumoraSDK::IsInitialized()) return i;
            Frames(1);
        }
        return limit;
    }
    // The test answers the data-protection popup itself.
    void AnswerConsentByHand() { accepter_->enabled = false; }
    int ConsentClicks() const { return accepter_->clicks; }

private:
    ConsentAccepter* accepter_ = nullptr;
};

}  // namespace kittest
