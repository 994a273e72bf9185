#pragma once
// One objective row of the quest window: its text, icon, progress bar and text, and the mark of a completed
// objective. The bar's maximum is set when the row is built and left as it is by later refreshes.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "core/quests/quest_ref.h"

namespace gameplay {

class QuestObjectivesItems : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "QuestObjectivesItems";

    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> objectiveIcon;
    engine::Ref<engine::SceneObject> completedSprite;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progressText;
    // The objective the row shows; rows are matched to objectives by it.
    ObjectiveRef Objective;

    // Fills a new row: text, icon, bar (maximum included) and progress.
    void Setup(const ObjectiveRef& objective, const std::string& icon);
    // Progress value and text, and the completed mark.
    void UpdateData(const QuestObjective::QuestObj& questObj);
};

}  // namespace gameplay
