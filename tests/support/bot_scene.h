#pragma once
// The catch level with mini-bots: the shipped bot templates (threads and cocoons of the catch level), the
// shipped mini-bot upgrade data, and helpers that place a bot standing still (it decides nothing until it is
// initialised) or a bot manager with eggs.
#include <filesystem>
#include <memory>
#include <string>

#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_manager.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/design/design_data_loader.h"
#include "game/mini_bots.h"
#include "tests/support/catch_scene.h"

namespace bottest {

using engine::SceneObject;
using engine::Vector3;

class BotScene : public catchtest::CatchScene {
protected:
    BotScene() { game::MiniBots::RegisterTemplates(Eng().Templates()); }

    // The shipped upgrade asset of a kind.
    static std::shared_ptr<gameplay::MiniBotData> ShippedData(gameplay::MiniBotType type) {
        return gameplay::DesignDataLoader(std::filesystem::path(SILK_CONTENT_DIR)).LoadMiniBotData(type);
    }

    // A bot of the kind at `at` with its own value record; it does not move.
    SceneObject* PlaceBot(gameplay::MiniBotType type, const Vector3& at, float maxCargo = 4) {
        const std::string name(type == gameplay::MiniBotType::Catcher ? game::MiniBots::kCatcherTemplate
                                                                      : game::MiniBots::kDeliverTemplate);
        SceneObject* bot = Eng().Templates().Instantiate(name, at, engine::Quaternion::Identity());
        auto* silkOfBot = bot->GetComponent<gameplay::MiniBotSilkController>();
        silkOfBot->SilkPrefab = "Thread";
        silkOfBot->ExtraSilkPrefab = "ExtraThread";
        silkOfBot->CargoSilkPrefab = "CargoThread";
        silkOfBot->coverPoolContainer = poolContainer;
        auto record = std::make_shared<gameplay::MinibBotProperty>();
        record->maxCargo = maxCargo;
        record->catchingSpeed = 2;
        record->type = type;
        bot->GetComponent<gameplay::MiniBotProperties>()->property = record;
        bot->GetComponent<gameplay::MiniBotController>()->type = type;
        return bot;
    }

    // A passive creature at `at` weighing `weight` cargo, with health enough not to die during a test.
    gameplay::EnemyController* SpawnAt(const Vector3& at, int32_t weight = 1) {
        auto record = Record(gameplay::eEnnemy::EnemyBehavior::Passive);
        record->cargoWeight = weight;
        record->resourcesToDrop = {};
        record->health = 1000;
        return Spawn(gameplay::eEnnemy::EnemyBehavior::Passive, at, record);
    }

    static gameplay::MiniBotController* Controller(SceneObject* bot) { return bot->GetComponent<gameplay::MiniBotController>(); }
    static gameplay::MiniBotProperties* Cargo(SceneObject* bot) { return bot->GetComponent<gameplay::MiniBotProperties>(); }
    static gameplay::MiniBotSilkController* SilkOf(SceneObject* bot) { return bot->GetComponent<gameplay::MiniBotSilkController>(); }
    static gameplay::MiniBotCatchRange* RangeOf(SceneObject* bot) {
        return bot->GetComponentInChildren<gameplay::MiniBotCatchRange>();
    }
};

}  // namespace bottest
