#pragma once
// The portal repair panel: the ordered repair steps of one repair site at a time (its child rows, in sibling
// order), the site's progress, and the final repair button, enabled once every step is done. Progress lives
// in integer preferences per site.
//
// A step's reward is shown in the reward popup and granted when it is collected (or when the popup is closed
// or replaced). Until then it is kept as a pending reward ("questPanelPendingReward" + site = the step), so a
// quit while the popup shows loses nothing: the next start offers it again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class ControlPanelPropertyPanel;

class ControlPanelManager : public studio::BehaviourSingleton<ControlPanelManager> {
public:
    static constexpr std::string_view kTypeName = "ControlPanelManager";
    static constexpr std::string_view kOpenedKey = "questPanelOpenned";
    static constexpr std::string_view kCompletedKey = "questPanelCompleted";
    static constexpr std::string_view kRepairedKey = "PortalActivator";
    static constexpr std::string_view kPendingRewardKey = "questPanelPendingReward";
    // Site indexes are single digits, so that no count key of one site equals a step key of another.
    static constexpr int32_t kSites = 10;

    int32_t panelIndex = 0;
    std::vector<engine::Ref<ControlPanelPropertyPanel>> property;
    engine::Ref<engine::Text> PanelCompleted;
    engine::Ref<engine::Image> PanelCompletedFill;
    engine::Ref<engine::Button> RepairButton;
    engine::Ref<engine::SceneObject> RepairImage;
    int32_t questPanelToFinish = 0;
    int32_t questPanelCompleted = 0;
    bool isRepair = false;

    static std::string SiteKey(std::string_view prefix, int32_t site) { return std::string(prefix) + std::to_string(site); }

    void UpdateData();
    // Counts a finished step of the current site, closes the panel and refreshes it.
    void FinishQuestPanel();
    // The repair button's press.
    void RepairPanel();

    // Marks the reward of `step` at `site` as owed until GrantReward.
    static void KeepPendingReward(int32_t site, int32_t step);
    // Grants the owed reward of `site`, if any, with the row of its step.
    void GrantReward(int32_t site);
    // Shows the first owed reward, if any, in the reward popup.
    void OfferPendingRewards();

protected:
    void OnStart() override;

private:
    ControlPanelPropertyPanel* Step(int32_t step) const;
};

}  // namespace gameplay
