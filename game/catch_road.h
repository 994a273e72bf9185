#pragma once
// Equips a built level for the road of one catch: the spider catches creatures with silk, rolls them when
// they come close, carries their cocoons and drops home to the base, where the cocoons hang on the drop
// points and the carried currencies fly into the wallet.
//
//   Spider                    kinematic Rigidbody (the cocoons' springs hang from it), CatchRange (enemy
//                             layer), SilkController (thread and cocoon templates below)
//     Spinneret               start of every thread
//     RollRange               trigger sphere of the close roll (kRollRadius), RollRange
//       RollHolder            where a rolled creature is held
//   <level root>/CocoonPool   idle cocoons
//   <base>                    BaseBodys: one body per drop point (DropPoint<i>/Body, a spring to the base)
//     Zone                    ZoneTrigger, MainZone
//   <hud>/Stock               StockManager with three HUD slots (Slot<i>: Icon, Amount), UICollectEffect
//
// A component the object already has is kept as it is (its template may bring it); only missing ones are
// added, with the values below.
#include <string_view>

#include "game/level_builder.h"

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace game {

class CatchRoad {
public:
    static constexpr std::string_view kTypeName = "CatchRoad";

    static constexpr std::string_view kSilkTemplate = "Silk";
    static constexpr std::string_view kExtraSilkTemplate = "ExtraSilk";
    static constexpr std::string_view kCargoSilkTemplate = "CargoSilk";
    static constexpr std::string_view kCocoonTemplate = "Cocoon";
    static constexpr std::string_view kStockIconTemplate = "StockIcon";

    static constexpr float kRollRadius = 1.0f;
    static constexpr float kExtraPartCoef = 0.5f;
    static constexpr float kCloseRollCoef = 2.0f;
    static constexpr int kStockSlots = 3;

    // The three kinds of thread, the cocoon and the flying currency icon. Registering again replaces them.
    static void RegisterTemplates(engine::TemplateRegistry& templates);

    // Equips the spider, the base and the HUD of `level`; pieces the level lacks (no spider, no base) are
    // left out.
    static void Equip(const level::BuiltLevel& level, engine::SceneObject& hud);

private:
    static void EquipSpider(engine::SceneObject& spider, engine::SceneObject* levelRoot);
    static void EquipBase(engine::SceneObject& base);
    static void EquipStock(engine::SceneObject& hud);
};

}  // namespace game
