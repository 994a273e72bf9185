/*
 * Keeps a mini-bot's cargo within its limits and redraws the gauge whenever it changes. AddCargo
 * and RemoveCargo clamp the new amount, refresh the gauge through UpdateCargoSlider and then
 * choose the fill sprite. The carried stock is separate from the cargo and is handed to the
 * collect effect.
 */
#include "core/bots/mini_bot_properties.h"

#include <algorithm>
#include <cmath>

#include "core/world/ui_collect_effect.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/halvex_tools.h"

namespace gameplay {

void MiniBotProperties::OnStart() {
    if (!uiCollectEffect)
        if (auto* effect = GetComponent<UICollectEffect>()) uiCollectEffect = effect;
    UpdateCargoSlider();
}

// Truncates instead of rounding, so 9.9 of 10 reads 9/10 and the text does not show a full load
// too early.
std::string MiniBotProperties::CargoText(float cargo, float capacity) {
    return "CARGO (" + std::to_string(static_cast<int64_t>(std::trunc(cargo))) + "/" +
           std::to_string(static_cast<int64_t>(std::trunc(capacity))) + ")";
}

void MiniBotProperties::SetFill(bool full) {
    if (engine::Image* fill = cargoFill.Get()) fill->SetSprite(full ? cargoFillMax : cargoFillNormal);
}

void MiniBotProperties::AddCargo(float amount) {
    if (IsMaxCargo()) return;
    // What does not fit is lost: 8 of 10 plus 5 gives 10.
    currentCargo = std::min(currentCargo + amount, MaxCargo());
    UpdateCargoSlider();
    SetFill(IsMaxCargo());
}

void MiniBotProperties::RemoveCargo(float amount) {
    currentCargo = std::max(currentCargo - amount, 0.0f);
    UpdateCargoSlider();
    SetFill(false);
}

void MiniBotProperties::DropCargo() {
    currentCargo = 0;
    UpdateCargoSlider();
}

void MiniBotProperties::UpdateCargoSlider() {
    engine::Slider* gauge = cargoSlider.Get();
    if (!gauge) return;
    engine::Transform& node = gauge->GetTransform();
    // Recorded on the first refresh only; a later reading could catch the gauge in mid-bounce and
    // make the enlarged scale its resting one.
    if (!gaugeRestScale_) gaugeRestScale_ = node.LocalScale();
    studio::HalvexTools::Bounce(node, *gaugeRestScale_ * kGaugeBounce, *gaugeRestScale_, kGaugeBounceSeconds,
                                kGaugeBounceSeconds);
    gauge->SetMaxValue(MaxCargo());
    gauge->SetValue(currentCargo);
    if (engine::Text* text = currentCargoText.Get()) text->SetText(CargoText(currentCargo, MaxCargo()));
}

void MiniBotProperties::GainAllStock() {
    UICollectEffect* effect = uiCollectEffect.Get();
    if (!effect) effect = GetComponent<UICollectEffect>();
    if (!effect || stockResources.empty()) return;
    effect->GainAllStockAnimated(stockResources, UICollectEffect::StockREsourceSOwner::IsBot);
}

}  // namespace gameplay
