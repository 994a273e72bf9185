/*
 * Fills and shows the canvas above a creature. Each widget is looked up when it is needed and
 * skipped when absent, so a creature may lack some of them. Visibility goes through the canvas
 * group's alpha, which leaves the objects themselves active.
 */
#include "core/world/enemy_propertys_controller.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

std::string Percent(float value) {
    // The value is not divided by a maximum, so it reads as a percentage only on a scale of 100:
    // 37.4 gives "37%".
    return std::to_string(engine::mathf::RoundToInt(value)) + "%";
}

}  // namespace

void EnemyPropertysController::InitHealthSlider(float maxValue) {
    if (engine::Slider* slider = healthSlider.Get()) {
        slider->SetMaxValue(maxValue);
        slider->SetValue(maxValue);
    }
    if (engine::Text* text = healthText.Get()) text->SetText(Percent(maxValue));
}

void EnemyPropertysController::SetCurrentHealth(float value) {
    if (engine::Slider* slider = healthSlider.Get()) slider->SetValue(value);
    if (engine::Text* text = healthText.Get()) text->SetText(Percent(value));
}

void EnemyPropertysController::SetUpResources(const std::vector<eEnnemy::ResourceProperty>& resourceProperties) {
    resourcesProperty = resourceProperties;
    if (resourcesProperty.size() > ResourcesUI.size())
        engine::Log::Error("EnemyPropertysController on " + Owner()->Path() + " has " +
                           std::to_string(ResourcesUI.size()) + " loot slots for " +
                           std::to_string(resourcesProperty.size()) +
                           " drops; the drops without a slot are not shown. Give the creature a slot per drop.");
    // Drops and slots are paired by index; 3 drops and 2 slots give 2 pairs, which keeps both
    // loops inside both lists.
    const size_t shown = std::min(resourcesProperty.size(), ResourcesUI.size());
    for (size_t i = 0; i < shown; ++i)
        if (engine::SceneObject* slot = ResourcesUI[i].Get()) slot->SetActive(false);
    for (size_t i = 0; i < shown; ++i) {
        engine::SceneObject* slot = ResourcesUI[i].Get();
        // An Xp drop still uses up its index: with Xp second of three, slots 0 and 2 show and slot
        // 1 stays hidden.
        if (slot && resourcesProperty[i].resourcesType != ResourceType::Xp) slot->SetActive(true);
    }
}

void EnemyPropertysController::ShowUI(bool show) {
    // The name passed along with each call matches the method it runs.
    if (show)
        Invoke([this] { ShowUi(); }, 0.0f, "ShowUi");
    else
        Invoke([this] { HideUi(); }, 0.0f, "HideUi");
}

void EnemyPropertysController::ShowUi() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
}

void EnemyPropertysController::HideUi() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

engine::SceneObject* EnemyPropertysController::CanvasObject() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Owner()->Parent() : nullptr;
}
