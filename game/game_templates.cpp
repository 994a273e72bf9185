#include "game/game_templates.h"

#include "game/catch_road.h"
#include "game/creature_templates.h"
#include "game/mini_bots.h"
#include "game/spider_template.h"

namespace game {

void RegisterGameTemplates(engine::TemplateRegistry& templates) {
    RegisterSpiderTemplate(templates);
    RegisterCreatureTemplates(templates);
    CatchRoad::RegisterTemplates(templates);
    MiniBots::RegisterTemplates(templates);
}

}  // namespace game
