/*
 * Shows one repair step and carries out its claim. UpdateData derives the row's look from the
 * manager's count and the step's own done key. Claim plays the press feedback and hands over to
 * CompleteClaim, which checks the step again, takes the Gears, arranges the reward popup and
 * reports the step to the manager. The reward itself is paid later, when the manager's GrantReward
 * calls GetRessources.
 */
#include "menus/buildings/control_panel_property_panel.h"

#include "core/economy/resources_manager.h"
#include "engine/core/transform.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "menus/buildings/control_panel_manager.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/upgrade_row.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

// Site 2, step 3 gives "questPanelCompleted23", next to the site's count under
// "questPanelCompleted2".
std::string ControlPanelPropertyPanel::StepKey(int32_t site, int32_t step) {
    return std::string(ControlPanelManager::kCompletedKey) + std::to_string(site) + std::to_string(step);
}

int32_t ControlPanelPropertyPanel::RewardAt(int32_t site) const {
    if (site < 0 || static_cast<std::size_t>(site) >= ressourceGiven.size()) return 0;
    return ressourceGiven[static_cast<std::size_t>(site)];
}

void ControlPanelPropertyPanel::OnStart() {
    PressFeedback::OnClick(buttonClaim.Get(), this, &ControlPanelPropertyPanel::Claim);
}

// Needs the manager's count to be current, which holds when the manager's own UpdateData makes the
// call.
void ControlPanelPropertyPanel::UpdateData() {
    const ControlPanelManager* manager = controlPanelManager.Get();
    if (!manager) return;
    panelIndex = manager->panelIndex;
    questPanelIndex = GetTransform().SiblingIndex();
    isCompleted = engine::Preferences::Current().HasKey(StepKey(panelIndex, questPanelIndex));
    engine::Button* button = buttonClaim.Get();
    // With 2 steps done, the rows at index 0 to 2 are open and the row at index 3 is locked.
    const bool locked = manager->questPanelCompleted < questPanelIndex;
    if (locked) {
        if (button) button->Owner()->SetActive(false);
        if (engine::Text* text = Desc.Get()) text->Owner()->SetActive(false);
        if (engine::SceneObject* check = Check.Get()) check->SetActive(false);
        if (engine::SceneObject* lock = LockPanel.Get()) lock->SetActive(true);
    } else {
        if (engine::SceneObject* lock = LockPanel.Get()) lock->SetActive(false);
        if (button) button->Owner()->SetActive(!isCompleted);
        if (engine::Text* text = Desc.Get()) text->Owner()->SetActive(!isCompleted);
        if (engine::Text* text = Reward.Get())
            if (engine::SceneObject* parent = text->Owner()->Parent()) parent->SetActive(!isCompleted);
        if (engine::SceneObject* check = Check.Get()) check->SetActive(isCompleted);
    }
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    const double gears = resources ? resources->AvailableAmount(ResourceType::Gears) : 0;
    // Affordability only greys the button; whether it is visible was settled by the lock and done
    // state above.
    if (button) button->SetInteractable(UpgradeRow::Covered(ResourceType::Gears, 1));
    if (engine::Image* image = icon.Get()) image->SetSprite(IconPanel);
    if (engine::Text* text = Desc.Get()) text->SetText("Gears " + engine::NumberFormat::Format(gears) + "/1");
    if (engine::Image* image = iconReward.Get(); image && resources) image->SetSprite(resources->GetIcon(ressourcesType));
    if (engine::Text* text = Reward.Get()) text->SetText(std::to_string(RewardAt(panelIndex)));
    // Other reward types keep the title they already have.
    if (engine::Text* text = Title.Get()) {
        if (ressourcesType == ResourceType::Gems) text->SetText("The Machine");
        if (ressourcesType == ResourceType::Xp) text->SetText("Catch a satelite");
    }
}

// The claim completes in the bounce's callback, which holds a Ref and so does nothing if the row
// is gone by then. Without a button there is nothing to animate, and the claim completes at once.
void ControlPanelPropertyPanel::Claim() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::Gem);
    engine::Button* button = buttonClaim.Get();
    if (!button) {
        CompleteClaim();
        return;
    }
    engine::Ref<ControlPanelPropertyPanel> self(this);
    PressFeedback::Bounce(*button, [self] {
        if (ControlPanelPropertyPanel* row = self.Get()) row->CompleteClaim();
    });
}

void ControlPanelPropertyPanel::CompleteClaim() {
    // Comes before the early returns, so a claim that stops there still leaves the button
    // pressable; a later UpdateData sets it by the Gears held.
    if (engine::Button* button = buttonClaim.Get()) button->SetInteractable(true);
    ControlPanelManager* manager = controlPanelManager.Get();
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    if (!manager || !resources) return;
    // Site and step are read afresh instead of from `panelIndex` and `questPanelIndex`, which date
    // from the last UpdateData.
    const int32_t site = manager->panelIndex;
    const int32_t step = GetTransform().SiblingIndex();
    engine::Preferences& prefs = engine::Preferences::Current();
    // A step is done once, in order, and only with the Gears it costs.
    const bool open = prefs.GetInt(ControlPanelManager::SiteKey(ControlPanelManager::kCompletedKey, site), 0) >= step;
    // A stored count of 2 lets step 2 through and refuses step 3. A refused claim costs nothing
    // and only refreshes the panel.
    if (!open || prefs.HasKey(StepKey(site, step)) || !UpgradeRow::Covered(ResourceType::Gears, 1)) {
        manager->UpdateData();
        return;
    }
    resources->RemoveResources(ResourceType::Gears, 1);
    // A reward still owed for an earlier step of the site is paid first (so the popup that replaces its popup
    // finds nothing owed), then this one is owed until its popup is collected, closed or replaced.
    manager->GrantReward(site);
    engine::Ref<ControlPanelManager> owner(manager);
    UIManager* ui = UIManager::InstanceOrNull();
    if (ui)
        ui->ShowPopUpReward(ressourcesType, RewardAt(site), [owner, site] {
            if (ControlPanelManager* panel = owner.Get()) panel->GrantReward(site);
        }, true);
    // Recorded after the popup call: if showing it replaces an earlier popup of this site, that
    // popup's callback would otherwise find this reward and pay it early.
    ControlPanelManager::KeepPendingReward(site, step);
    // With no UI there is no popup to collect from, so the reward is paid straight away.
    if (!ui) manager->GrantReward(site);
    // The done key must be set before FinishQuestPanel, which saves the preferences and refreshes
    // the rows; otherwise this row would still show as unclaimed.
    prefs.SetInt(StepKey(site, step), 1);
    manager->FinishQuestPanel();
}

// Takes the site as an argument because an owed reward may belong to a site other than the one the
// panel shows.
void ControlPanelPropertyPanel::GetRessources(int32_t site) {
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::Gem);
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        resources->AddResources(ressourcesType, RewardAt(site));
}

}  // namespace gameplay
