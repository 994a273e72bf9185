/*
 * Puts two ready-made strings on screen and keeps no copy in its own fields; the amount arrives
 * already formatted, so "50" reads "x50". Either reference may be unset, and the other is still
 * filled.
 */
#pragma once
// One reward of the quest window: its icon and "x" + amount.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class QuestRewardItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "QuestRewardItem";

    engine::Ref<engine::Image> reawrdIcon;
    engine::Ref<engine::Text> rewardAmount;

    void SetupReward(const std::string& icon, const std::string& amount) {
        if (engine::Image* image = reawrdIcon.Get()) image->SetSprite(icon);
        if (engine::Text* text = rewardAmount.Get()) text->SetText("x" + amount);
    }
};

}  // namespace gameplay
