/*
 * Runs the consent step as a chain. StartForm asks for the country, OnLocation hands it to the
 * manager and picks the outcome, and ShowPopup builds the popup when an answer is needed. Paths
 * without a popup call Finish at once; otherwise the popup's callback calls it with the player's
 * answer.
 */
#include "kit/lm_custom_gdpr.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/text/escape.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_localisation_utils.h"
#include "kit/lm_remote_config_table.h"

namespace kit {

std::vector<LMGDPRTemplate> LMCustomGDPR::Templates() const {
    std::vector<LMGDPRTemplate> out;
    if (const LMModuleSettings* s = Settings())
        if (auto it = s->values.find("gdprWindows"); it != s->values.end() && it->is_array())
            for (const auto& w : *it) {
                if (!w.is_object()) continue;
                LMGDPRTemplate t;
                t.name = w.value("Name", t.name);
                t.title = w.value("Title", t.title);
                t.message = w.value("Message", t.message);
                // Only 1 gives the flexible form; a missing key or another number forces
                // accepting.
                t.flexibility = w.value("Flexibility", 0) == 1 ? GdprFlexibility::Flexible : GdprFlexibility::ForceAccepting;
                out.push_back(std::move(t));
            }
    // ShowPopup indexes this list without testing for empty, so one default template must always
    // be there.
    if (out.empty()) out.emplace_back();
    return out;
}

void LMCustomGDPR::StartForm() {
    Log({"Fetching localization..."});
    // The answer may arrive after this module is gone, so the captured token is checked before the
    // object is touched.
    LocalisationUtils::GetLocalisationCode([this, alive = Alive()](const Location& location) {
        if (*alive) OnLocation(location);
    });
}

void LMCustomGDPR::OnLocation(const Location& location) {
    if (location.countryCode.empty())
        Log({"Couldn't retrieve localisation code !"});
    else
        Log({"Localisation found : {" + engine::EscapeControls(location.countryCode) + " ; " +
             engine::EscapeControls(location.regionCode) + "}"});
    LMGDPRManager& manager = Manager();
    manager.SetLocation(location);
    // An answer that accepted only part does not end the flow here; the country then decides, as
    // for a player who never answered.
    if (manager.IsGDPRAlreadyAnswered() && manager.Status().IsFullyAccepted()) {
        Log({"GDPR already responded - Accepted "});
        Finish(manager.Status(), true);
    } else if (!location.IsKnown() || LocalisationUtils::isGDPRApplied(location)) {
        ShowPopup();
    } else {
        Log({"No need for GDPR"});
        // The flag is false because this status is assumed, not given by the player.
        Finish(LMGDPRStatus::FullyAccepted(), false);
    }
}

void LMCustomGDPR::ShowPopup() {
    const std::vector<LMGDPRTemplate> templates = Templates();
    const std::int32_t index = LMRemoteConfigTable::Current().GetIntValue(LMGDPRManager::RC_GDPR_DISPLAY);
    size_t chosen = 0;
    // With two templates, 1 picks the second, while 2 or -1 warns and leaves the first.
    if (index >= 0 && static_cast<size_t>(index) < templates.size())
        chosen = static_cast<size_t>(index);
    else
        LogWarning({"No GDPR popup template " + std::to_string(index) + " : the first one is shown"});
    engine::SceneObject* holder = engine::SceneObject::Create(kPopupObject, Owner());
    popup_ = std::make_unique<LMGDPRDisplay>(*holder, templates[chosen], [this](const LMGDPRStatus& status) {
        Finish(status, true);
    });
    popup_->Show();
    if (engine::Transform* accept = popup_->Panel()->GetTransform().Find("AcceptButton"))
        engine::Log::Info("waiting for the consent answer: " + accept->Owner().Path());
    Manager().ShowGDPR();
}

}  // namespace kit
