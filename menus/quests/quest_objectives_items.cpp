/*
 * Fills and refreshes one objective row. Setup binds the row to its objective and sets what stays
 * fixed, then hands over to UpdateData, which later refreshes can call alone.
 */
#include "menus/quests/quest_objectives_items.h"

#include <string>

namespace gameplay {

namespace {

// Progress is not capped: 12 of 10 reads "12/10".
std::string ProgressText(const QuestObjective::QuestObj& objective) {
    return std::to_string(objective.CurrentProgress) + "/" + std::to_string(objective.RequiredProgress());
}

}  // namespace

void QuestObjectivesItems::Setup(const ObjectiveRef& objective, const std::string& icon) {
    Objective = objective;
    const QuestObjective::QuestObj* shown = objective.Get();
    // An objective that does not resolve leaves the widgets as they were.
    if (!shown) return;
    if (engine::Text* text = description.Get()) text->SetText(shown->GetDescription());
    if (engine::Slider* bar = progressSlider.Get()) bar->SetMaxValue(static_cast<float>(shown->RequiredProgress()));
    if (engine::Image* image = objectiveIcon.Get()) image->SetSprite(icon);
    // Runs last, so the bar's value is set against the new maximum.
    UpdateData(*shown);
}

void QuestObjectivesItems::UpdateData(const QuestObjective::QuestObj& questObj) {
    if (engine::Slider* bar = progressSlider.Get()) bar->SetValue(static_cast<float>(questObj.CurrentProgress));
    if (engine::Text* text = progressText.Get()) text->SetText(ProgressText(questObj));
    if (engine::SceneObject* mark = completedSprite.Get()) mark->SetActive(questObj.IsCompleted());
}

}  // namespace gameplay
