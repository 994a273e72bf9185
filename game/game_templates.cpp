/*
 * Hands one registry to each feature's own registration function in turn, so a new family of
 * templates joins the game by adding its call here, before any scene instantiates from it.
 */
#include "game/game_templates.h"

#include "game/ads_interface.h"
#include "game/catch_road.h"
#include "game/creature_templates.h"
#include "game/prop_templates.h"
#include "game/quest_interface.h"
#include "game/mini_bots.h"
#include "game/spider_template.h"

namespace game {

void RegisterGameTemplates(engine::TemplateRegistry& templates) {
    RegisterSpiderTemplate(templates);
    RegisterCreatureTemplates(templates);
    CatchRoad::RegisterTemplates(templates);
    RegisterPropTemplates(templates);
    QuestInterface::RegisterTemplates(templates);
    AdsInterface::RegisterTemplates(templates);
    MiniBots::RegisterTemplates(templates);
}

}  // namespace game
