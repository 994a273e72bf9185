#pragma once
// The small canvas above a creature (its health bar and the currencies it drops) and the creature's record.
// For now it shows and hides the canvas, sets the health bar and lays out the loot slots; the loot icons and
// amounts and the reward paid at the creature's death come with the creature's health and rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/world/e_ennemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

class EnemyPropertysController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EnemyPropertysController";

    // The drops of the creature's record, set at initialisation.
    std::vector<eEnnemy::ResourceProperty> resourcesProperty;
    engine::Ref<engine::Slider> healthSlider;  // maximum 100
    engine::Ref<engine::Text> healthText;      // "100%"
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<eEnnemy::EnemyPropertys> enemyProperty;
    int32_t xpGiven = 0;
    std::string xpFx;  // template of the floating text shown at the reward
    // Loot slots, one per drop: a slot's first child holds the currency icon, its second the amount text.
    std::vector<engine::Ref<engine::SceneObject>> ResourcesUI;

    // Slider maximum and value = maxValue; text = maxValue rounded half to even + "%".
    void InitHealthSlider(float maxValue);
    void SetCurrentHealth(float value);
    // Stores the drops, then shows the slot of every drop that pays a currency (not Xp). A drop without a slot
    // is logged and left out.
    void SetUpResources(const std::vector<eEnnemy::ResourceProperty>& resourceProperties);
    void SetUpXP(int32_t amount) { xpGiven = amount; }
    // The reward paid to the catcher when the creature dies; nothing is paid yet.
    void EnnemyCatched(engine::SceneObject* /*Attacker*/, bool /*isRolling*/) {}

    // Shows (ShowUi) or hides (HideUi) the canvas from the next frame on.
    void ShowUI(bool show);
    void ShowUi();
    void HideUi();
    // The canvas object: the parent of the canvas group's object; null without one.
    engine::SceneObject* CanvasObject() const;
};
