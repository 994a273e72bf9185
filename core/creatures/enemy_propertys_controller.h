#pragma once
// The small canvas above a creature (its health bar and the currencies it drops), the creature's record, and
// the reward paid to the catcher when the creature dies.
//
// The player's reward is paid once per drop that is not Xp: each such drop adds the creature's cargo weight,
// its share of carried stock (scaled by the resource power-up and card) and the creature's experience (scaled
// once, at the reward, by the experience power-up and card). A mini-bot's reward adds the plain amounts and
// the cargo weight to the bot, and no experience.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/creatures/e_ennemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace gameplay {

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
    // Preference keys of the power-up cards' percentages.
    static constexpr std::string_view kXpCardKey = "PowerUpValuexp";
    static constexpr std::string_view kResourcesCardKey = "PowerUpValueressources";

    // Stores the drops, then shows the slot of every drop that pays a currency (not Xp) with its icon and
    // amount. A drop without a slot is logged and left out.
    void SetUpResources(const std::vector<eEnnemy::ResourceProperty>& resourceProperties);
    // Writes every shown drop's amount as the player would receive it now.
    void UpdateResourceUI();
    void SetUpXP(int32_t amount) { xpGiven = amount; }
    // The reward paid to the catcher (the player or a mini-bot) when the creature dies.
    void EnnemyCatched(engine::SceneObject* Attacker, bool isRolling);
    // The carried stock the player receives for a drop of `amount`: amount × the whole part of the resource
    // power-up, then × (1 + card / 100) truncated when the resource card is set.
    static int64_t ResourceReward(int64_t amount);

    // Shows (ShowUi) or hides (HideUi) the canvas from the next frame on.
    void ShowUI(bool show);
    void ShowUi();
    void HideUi();
    // The canvas object: the parent of the canvas group's object; null without one.
    engine::SceneObject* CanvasObject() const;

private:
    void RewardPlayer(engine::SceneObject& attacker, bool isRolling);
    void RewardMiniBot(engine::SceneObject& bot);
    // The loot slot's icon (first child) and amount text (second child).
    static engine::Image* SlotIcon(engine::SceneObject& slot);
    static engine::Text* SlotText(engine::SceneObject& slot);
};

}  // namespace gameplay
