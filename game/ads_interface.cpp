/*
 * Assembles the rewarded-ad objects in code and hands them to the components that drive them.
 * RegisterTemplates supplies factories for the pick-up and its effect; AdsManager and
 * PowerUpObject refer to these by name, so both sides use the same constants. Build makes the
 * manager and the HUD timer first, then fills in the popup that the UI manager holds, leaving the
 * timer and the popup's two content panels inactive.
 */
#include "game/ads_interface.h"

#include <string>

#include "core/world/layers.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "core/ads/ads_manager.h"
#include "menus/ads/pop_up_ads.h"
#include "menus/ads/power_up_object.h"
#include "menus/interface/ui_manager.h"

namespace game {
namespace {

using engine::SceneObject;

// Looks for a child of that name before adding one, so a button already in the popup is not
// doubled. A null parent skips the search and goes straight to AddButton.
engine::Button* ButtonOf(SceneObject* parent, std::string_view name) {
    engine::Transform* found = parent ? parent->GetTransform().Find(name) : nullptr;
    if (!found) return AddButton(name, parent);
    return Ensure<engine::Button>(found->Owner());
}

}  // namespace

void AdsInterface::RegisterTemplates(engine::TemplateRegistry& templates) {
    // The factory captures nothing and builds from static constants, so it does not depend on
    // anything in this call staying alive.
    templates.Register(std::string(kPickUpTemplate), {std::string(kPickUpTemplate), {1, 1, 1}}, [] {
        SceneObject* root = SceneObject::Create(std::string(kPickUpTemplate));
        root->SetLayer(gameplay::Layers::Zone);
        AddSphere(*root, kPickUpRadius, {0, 0, 0}, true);
        auto* pickUp = root->AddComponent<gameplay::PowerUpObject>();
        // Only the name is stored, which is why the effect can be registered after the template
        // that refers to it.
        pickUp->ExplodePrefab = std::string(kExplodeTemplate);
        SceneObject* canvas = Panel("Canvas", root);
        canvas->AddComponent<engine::Canvas>();
        auto* gauge = CreateWidget<engine::Image>("Gauge", canvas);
        gauge->SetType(engine::Image::Type::Filled);
        pickUp->fillAmount = gauge;
        pickUp->timeLeft = CreateWidget<engine::Text>("Time", canvas);
        return root;
    });
    templates.Register(std::string(kExplodeTemplate), {std::string(kExplodeTemplate), {1, 1, 1}},
                       [] { return SceneObject::Create(std::string(kExplodeTemplate)); });
}

void AdsInterface::Build(SceneObject& managers, SceneObject& hud, gameplay::UIManager& ui) {
    auto* ads = CreateWith<gameplay::AdsManager>("AdsManager", &managers);
    ads->PowerUpPrefab = std::string(kPickUpTemplate);
    SceneObject* timer = Panel("PowerUpTimer", &hud);
    ads->PowerUpTimer = timer;
    ads->powerUpTimerText = CreateWidget<engine::Text>("Time", timer);
    timer->SetActive(false);

    SceneObject* popupObject = ui.PopUpAds.Get();
    // Without a popup the manager and the timer are still complete; only the popup's parts are
    // left out.
    if (!popupObject) return;
    auto* popup = Ensure<gameplay::PopUpAds>(*popupObject);
    engine::Button* watch = ButtonOf(popupObject, "WatchButton");
    // No field is set for these two panels, so their names under the watch button are what there
    // is to find them by.
    Panel("Ready", watch->Owner());
    Panel("NoVideo", watch->Owner());
    popup->m_RVButton = watch;
    popup->ButtonSkipIt = ButtonOf(popupObject, "SkipItButton");
    popup->m_CloseButton = ButtonOf(popupObject, "CloseButton");
    SceneObject* resources = Panel("Resources", popupObject);
    popup->RessourcesHolder = resources;
    popup->ressourceIcon = CreateWidget<engine::Image>("Icon", resources);
    popup->amountText = CreateWidget<engine::Text>("Amount", resources);
    resources->SetActive(false);
    SceneObject* text = Panel("Text", popupObject);
    popup->TextHolder = text;
    popup->iconT = CreateWidget<engine::Image>("Icon", text);
    popup->titleT = CreateWidget<engine::Text>("Title", text);
    text->SetActive(false);
}

}  // namespace game
