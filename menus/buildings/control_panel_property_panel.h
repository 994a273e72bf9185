#pragma once
// One repair step of the portal panel: costs one Gears and rewards an amount of a currency that depends on
// the repair site. Step n opens once n steps of the site are done.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class ControlPanelManager;

class ControlPanelPropertyPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ControlPanelPropertyPanel";

    int32_t panelIndex = 0;
    engine::Ref<ControlPanelManager> controlPanelManager;
    int32_t questPanelIndex = 0;
    ResourceType ressourcesType = ResourceType::Gems;
    // Reward amount per site.
    std::vector<int32_t> ressourceGiven;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Text> Reward;
    engine::Ref<engine::SceneObject> LockPanel;
    engine::Ref<engine::SceneObject> Check;
    std::string IconPanel;
    bool isCompleted = false;

    // The step's done key, "questPanelCompleted" + site + step.
    static std::string StepKey(int32_t site, int32_t step);
    // The reward of this step at `site` (0 when the row has none for it).
    int32_t RewardAt(int32_t site) const;

    void UpdateData();
    void SetData() { UpdateData(); }
    // The claim button's press.
    void Claim();
    // Grants the reward of this step at `site`.
    void GetRessources(int32_t site);

protected:
    void OnStart() override;

private:
    void CompleteClaim();
};

}  // namespace gameplay
