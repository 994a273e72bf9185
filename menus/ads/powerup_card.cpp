/*
 * Sells permanent bonus levels whose true state is in the preferences; `level` and `currentValue`
 * are copies for display and for the first check. Upgrade tests level and funds, locks the button
 * and starts the bounce, whose end calls CompleteUpgrade. That tests again, pays, stores the new
 * values and notifies the silk controller and the player's states. UpdateData then reloads the
 * copies and redraws the card.
 */
#include "menus/ads/powerup_card.h"

#include "core/economy/resources_manager.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/storage/preferences.h"
#include "library/halvex_tools.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/shop/iap_panel_manager.h"

namespace gameplay {

// The key contains the type's text from EnumNames, as in "PowerUpLevelxp", so changing a name
// there would leave already bought levels behind under the old key.
std::string PowerupCard::LevelKey(PowerUpType type) {
    return std::string(kLevelKeyPrefix) + std::string(EnumName(type));
}

std::string PowerupCard::ValueKey(PowerUpType type) {
    return std::string(kValueKeyPrefix) + std::string(EnumName(type));
}

void PowerupCard::OnStart() {
    if (engine::Button* button = upgradeButton.Get()) {
        engine::Ref<PowerupCard> self(this);
        button->OnClick().AddListener([self] {
            if (PowerupCard* card = self.Get()) card->Upgrade();
        });
    }
    UpdateData();
}

// Both checks and the payment use this rounded figure, so the amount tested is the amount taken:
// 99.6 is checked and charged as 100.
int64_t PowerupCard::Price() const { return engine::mathf::RoundToInt(ressourcesRequiere.amount); }

void PowerupCard::UpdateData() {
    const engine::Preferences& prefs = engine::Preferences::Current();
    level = prefs.GetInt(LevelKey(type), 0);
    currentValue = prefs.GetInt(ValueKey(type), 0);
    if (engine::Image* icon = currencyIcon.Get())
        if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
            icon->SetSprite(resources->GetIcon(ressourcesRequiere.ressourceType));
    if (engine::Text* text = LevelText.Get())
        text->SetText("Level " + std::to_string(level) + "/" + std::to_string(maxLevel));
    std::string prefix;
    switch (type) {
        case PowerUpType::xp: prefix = "BONUS XP FROM HUMAN "; break;
        case PowerUpType::damage: prefix = "BONUS DAMAGE "; break;
        case PowerUpType::ressources: prefix = "BONUS RESOURCES FROM HUMANS "; break;
    }
    std::string title = prefix + std::to_string(currentValue) + "%";
    // The coloured part is the step the next level adds. With the default step, a card at level 2
    // shows 10% followed by (5%), and a full card shows its total alone.
    if (level < maxLevel) title += "<color=#FFB600> (" + std::to_string(valueMultiplier) + "%)</color>";
    if (engine::Text* text = Title.Get()) text->SetText(title);
}

void PowerupCard::Upgrade() {
    if (level >= maxLevel) return;
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // A missing resources manager counts as not being able to pay.
    if (!resources || !resources->AreRessourcesAvailable(ressourcesRequiere.ressourceType, static_cast<double>(Price()))) {
        if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivatePopUpIAP(true, PopUpIAPType::crystals);
        return;
    }
    HapticManager::Haptic(engine::HapticPreset::HeavyImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::BuySound);
    engine::Button* button = upgradeButton.Get();
    engine::Transform* parent = button ? button->GetTransform().Parent() : nullptr;
    // The bounce scales the button's parent, so without a button or a parent there is nothing to
    // animate and the purchase completes at once.
    if (!parent) {
        CompleteUpgrade();
        return;
    }
    // Locked until CompleteUpgrade, so the same card cannot be pressed again during its own
    // bounce.
    button->SetInteractable(false);
    engine::Ref<PowerupCard> self(this);
    studio::HalvexTools::Bounce(*parent, {kPressScale, kPressScale, kPressScale}, kPressSeconds, kPressSeconds, 0, {},
                                [self] {
                                    if (PowerupCard* card = self.Get()) card->CompleteUpgrade();
                                });
}

void PowerupCard::CompleteUpgrade() {
    // Unlocked before any check, so that a purchase refused at this point does not leave the
    // button dead.
    if (engine::Button* button = upgradeButton.Get()) button->SetInteractable(true);
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    const int64_t price = Price();
    // The price is taken with the level, and only while it is still covered.
    if (level < maxLevel && resources &&
        resources->AreRessourcesAvailable(ressourcesRequiere.ressourceType, static_cast<double>(price))) {
        resources->RemoveResources(ressourcesRequiere.ressourceType, static_cast<double>(price));
        engine::Preferences& prefs = engine::Preferences::Current();
        // Both numbers are raised from the stored values, not from the display copies. With the
        // default step, a stored level 2 and bonus 10 become 3 and 15.
        const int32_t newLevel = prefs.GetInt(LevelKey(type), 0) + 1;
        const int32_t newValue = prefs.GetInt(ValueKey(type), 0) + valueMultiplier;
        prefs.SetInt(LevelKey(type), newLevel);
        prefs.SetInt(ValueKey(type), newValue);
        prefs.Save();
        // Told only after the new bonus is stored, because the silk controller reads it from the
        // preferences.
        if (SilkController* silk = SilkController::Instance()) silk->ChangeCatchingSpeed();
        if (PlayerStates* player = PlayerStates::Instance()) player->onEnemyChange.Raise();
    }
    // Runs after a skipped purchase too, so the card matches the stored values in both cases.
    UpdateData();
    // The shop around the card shows the stock left after the payment.
    if (IAPPanelManager* shop = IAPPanelManager::InstanceOrNull()) shop->UpdateData(IAPPanelManager::IAPPanelType::mainPanel);
}

}  // namespace gameplay
