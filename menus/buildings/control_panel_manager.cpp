/*
 * Keeps each site's repair progress in preferences and mirrors it into the panel and its step
 * rows. A finished step arrives through FinishQuestPanel, which raises the stored count and
 * refreshes from it. Rewards take a separate path: KeepPendingReward records the step, and
 * GrantReward clears the record and pays through that step's row. OfferPendingRewards picks up
 * records left from an earlier run.
 */
#include "menus/buildings/control_panel_manager.h"

#include "core/economy/resources_manager.h"
#include "engine/core/transform.h"
#include "engine/storage/preferences.h"
#include "menus/buildings/control_panel_property_panel.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/upgrade_row.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

void ControlPanelManager::OnStart() {
    PressFeedback::OnClick(RepairButton.Get(), this, &ControlPanelManager::RepairPanel);
    OfferPendingRewards();
}

// Reads the state from preferences again on each call, so a changed `panelIndex` takes effect
// here. `isRepair` depends on the key existing, not on its value. Closing the panel on the first
// opening does not end the refresh.
void ControlPanelManager::UpdateData() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const int32_t site = panelIndex;
    isRepair = prefs.HasKey(SiteKey(kRepairedKey, site));
    // The first opening of a site only marks it opened: the panel closes at once.
    if (!prefs.HasKey(SiteKey(kOpenedKey, site))) {
        prefs.SetInt(SiteKey(kOpenedKey, site), 1);
        if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateControlPanelMenu(false);
    }
    questPanelToFinish = static_cast<int32_t>(property.size());
    questPanelCompleted = prefs.GetInt(SiteKey(kCompletedKey, site), 0);
    if (engine::Text* text = PanelCompleted.Get())
        text->SetText(std::to_string(questPanelCompleted) + "/" + std::to_string(questPanelToFinish));
    if (engine::Image* fill = PanelCompletedFill.Get())
        fill->SetFillAmount(UpgradeRow::Fill(questPanelCompleted, questPanelToFinish));
    if (engine::SceneObject* image = RepairImage.Get()) image->SetActive(isRepair);
    if (engine::Button* button = RepairButton.Get()) {
        button->Owner()->SetActive(!isRepair);
        button->SetInteractable(questPanelCompleted >= questPanelToFinish);
    }
    // The rows come last because they read `panelIndex` and `questPanelCompleted` from this
    // manager to decide whether they are open.
    for (const auto& row : property)
        if (ControlPanelPropertyPanel* panel = row.Get()) panel->UpdateData();
}

// The count is raised in preferences rather than in the member, which UpdateData then reloads.
// This Save also covers the step and pending-reward keys that CompleteClaim sets just before
// without saving.
void ControlPanelManager::FinishQuestPanel() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string key = SiteKey(kCompletedKey, panelIndex);
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
    prefs.Save();
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateControlPanelMenu(false);
    UpdateData();
}

void ControlPanelManager::RepairPanel() {
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::BuySound);
    UpdateData();
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateControlPanelMenu(false);
}

// Matches the sibling index, not the position in `property`, because the step numbers in the
// stored keys are sibling indexes.
ControlPanelPropertyPanel* ControlPanelManager::Step(int32_t step) const {
    for (const auto& row : property)
        if (ControlPanelPropertyPanel* panel = row.Get())
            if (panel->GetTransform().SiblingIndex() == step) return panel;
    return nullptr;
}

// There is one record per site, so a second step would overwrite the first; CompleteClaim grants
// the earlier reward before it calls this.
void ControlPanelManager::KeepPendingReward(int32_t site, int32_t step) {
    engine::Preferences::Current().SetInt(SiteKey(kPendingRewardKey, site), step);
}

// The record is deleted before the reward is paid, so a repeated call for the same site returns
// early and pays nothing twice.
void ControlPanelManager::GrantReward(int32_t site) {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string key = SiteKey(kPendingRewardKey, site);
    if (!prefs.HasKey(key)) return;
    const int32_t step = prefs.GetInt(key, 0);
    prefs.DeleteKey(key);
    if (ControlPanelPropertyPanel* row = Step(step)) row->GetRessources(site);
    prefs.Save();
}

// Shows one popup at a time: its callback pays the site and calls this again for the next one.
// With sites 1 and 4 owed, site 1 is offered first and site 4 after it is paid. The chain ends
// because each grant deletes its record.
void ControlPanelManager::OfferPendingRewards() {
    UIManager* ui = UIManager::InstanceOrNull();
    if (!ui) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    for (int32_t site = 0; site < kSites; ++site) {
        const std::string key = SiteKey(kPendingRewardKey, site);
        if (!prefs.HasKey(key)) continue;
        const ControlPanelPropertyPanel* row = Step(prefs.GetInt(key, 0));
        // A record whose step has no row could never be paid, so it is dropped and the search goes
        // on.
        if (!row) {
            prefs.DeleteKey(key);
            continue;
        }
        engine::Ref<ControlPanelManager> self(this);
        ui->ShowPopUpReward(row->ressourcesType, row->RewardAt(site), [self, site] {
            if (ControlPanelManager* panel = self.Get()) {
                panel->GrantReward(site);
                panel->OfferPendingRewards();
            }
        }, true);
        return;
    }
}

}  // namespace gameplay
