/*
 * Registers the builders for threads, cocoons and currency icons, and fits a level's spider, base
 * and HUD with the components that use them. The two halves meet through template names: the equip
 * steps store names, not objects, so the templates must be registered by the time gameplay asks
 * for one. Equip hands the spider, the base and the HUD to separate steps, which look for a
 * component before adding it, so a repeated call does not stack a second set.
 */
#include "game/catch_road.h"

#include <string>

#include "core/world/base_bodys.h"
#include "core/player/catch_range.h"
#include "core/world/layers.h"
#include "core/player/roll_range.h"
#include "core/player/silk.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "core/world/ui_collect_effect.h"
#include "core/world/zone_trigger.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"

namespace game {
namespace {

using engine::SceneObject;

// A thread: the curve's look per kind (main threads arc highest, cocoon threads hang slack).
SceneObject* BuildThread(std::string_view name, float minHeight, float maxHeight, float width) {
    SceneObject* root = SceneObject::Create(std::string(name));
    auto* line = root->AddComponent<engine::LineRenderer>();
    // The points are given in world coordinates, so moving the root does not carry the line along.
    line->SetUseWorldSpace(true);
    line->SetStartWidth(width);
    // The thread tapers to half its width: a main thread of 0.06 ends at 0.03.
    line->SetEndWidth(width * 0.5f);
    auto* silk = root->AddComponent<gameplay::Silk>();
    silk->silkMinHeight = minHeight;
    silk->silkMaxHeight = maxHeight;
    // From here to silkStartHeight the values are the same for the three kinds; the caller picks
    // just the arc heights and the width.
    silk->silkOffsetMinRadius = 0.05f;
    silk->silkOffsetMaxRadius = 0.25f;
    silk->minRotSpeed = 90;
    silk->maxRotSpeed = 270;
    silk->silkStartHeight = 0.3f;
    silk->SilkLine = line;
    return root;
}

// A cocoon: a small ball on a spring; the silk controller ties the spring to the spider.
SceneObject* BuildCocoon() {
    SceneObject* root = SceneObject::Create(std::string(CatchRoad::kCocoonTemplate));
    AddHangingBall(*root);
    return root;
}

// The image carries no sprite of its own, so one template can stand for any currency.
SceneObject* BuildStockIcon() {
    SceneObject* root = SceneObject::Create(std::string(CatchRoad::kStockIconTemplate));
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Image>();
    return root;
}

}  // namespace

// BuildThread takes parameters, so its calls are wrapped in lambdas, while the two builders
// without parameters are passed directly. Key, description and root object share one name; keep
// them equal when adding a template.
void CatchRoad::RegisterTemplates(engine::TemplateRegistry& templates) {
    const engine::Vector3 one{1, 1, 1};
    templates.Register(std::string(kSilkTemplate), {std::string(kSilkTemplate), one},
                       [] { return BuildThread(kSilkTemplate, 1.0f, 2.0f, 0.06f); });
    templates.Register(std::string(kExtraSilkTemplate), {std::string(kExtraSilkTemplate), one},
                       [] { return BuildThread(kExtraSilkTemplate, 0.5f, 1.5f, 0.03f); });
    templates.Register(std::string(kCargoSilkTemplate), {std::string(kCargoSilkTemplate), one},
                       [] { return BuildThread(kCargoSilkTemplate, 0.2f, 0.5f, 0.04f); });
    templates.Register(std::string(kCocoonTemplate), {std::string(kCocoonTemplate), one}, BuildCocoon);
    templates.Register(std::string(kStockIconTemplate), {std::string(kStockIconTemplate), one}, BuildStockIcon);
}

void CatchRoad::Equip(const level::BuiltLevel& level, SceneObject& hud) {
    // The level root may be null even when there is a spider; this affects nothing but the cocoon
    // pool.
    if (SceneObject* spider = level.spider.Get()) EquipSpider(*spider, level.root.Get());
    if (SceneObject* base = level.base.Get()) EquipBase(*base);
    // Runs without a spider or a base too, since the stock lives on the HUD.
    EquipStock(hud);
}

void CatchRoad::EquipSpider(SceneObject& spider, SceneObject* levelRoot) {
    // Kinematic: the spider moves by its own rules; the body only anchors the cocoons' springs.
    if (!spider.GetComponent<engine::Rigidbody>()) AddAnchorBody(spider);

    if (!spider.GetComponent<gameplay::CatchRange>()) {
        auto* range = spider.AddComponent<gameplay::CatchRange>();
        // Matches the layer that creature templates put on their root object; a creature on
        // another layer falls outside this mask.
        range->targetLayer = gameplay::Layers::Mask(gameplay::Layers::Enemy);
        range->rangeCoef = 1;
    }

    if (!spider.GetComponent<gameplay::SilkController>()) {
        auto* silk = spider.AddComponent<gameplay::SilkController>();
        silk->SilkPrefab = kSilkTemplate;
        silk->ExtraSilkPrefab = kExtraSilkTemplate;
        silk->CargoSilkPrefab = kCargoSilkTemplate;
        silk->silkCoverPrefab = kCocoonTemplate;
        silk->silkSpawner = &EnsureChild(spider, "Spinneret", {0, 0.6f, -0.4f});
        // The pool hangs on the level root, not on the spider, so idle cocoons do not move along
        // with it. Without a root there is no container.
        silk->coverPoolContainer = levelRoot ? &EnsureChild(*levelRoot, "CocoonPool") : nullptr;
        // Null if the spider has no Animator at this moment, so an animator has to be added before
        // equipping.
        silk->animator = spider.GetComponent<engine::Animator>();
        silk->extraPartCoef = kExtraPartCoef;
        silk->closeRollCoef = kCloseRollCoef;
    }

    SceneObject& rollObject = EnsureChild(spider, "RollRange", {0, 0.5f, 0});
    if (!rollObject.GetComponent<gameplay::RollRange>()) {
        rollObject.SetLayer(gameplay::Layers::Player);
        // A trigger, so it reports creatures that come within kRollRadius without pushing them
        // away.
        AddSphere(rollObject, kRollRadius, {0, 0, 0}, true);
        auto* roll = rollObject.AddComponent<gameplay::RollRange>();
        roll->container = &EnsureChild(rollObject, "RollHolder");
    }
}

void CatchRoad::EquipBase(SceneObject& base) {
    if (!base.GetComponent<gameplay::BaseBodys>()) {
        auto* bodies = base.AddComponent<gameplay::BaseBodys>();
        bodies->silkPrefab = kCargoSilkTemplate;
        // A base without "DropPoints" still gets its BaseBodys, with an empty list.
        if (engine::Transform* points = base.GetTransform().Find("DropPoints")) {
            for (engine::Transform* point : points->Children()) {
                SceneObject& body = EnsureChild(point->Owner(), "Body");
                if (!body.GetComponent<engine::Rigidbody>()) AddHangingBall(body);
                // Entries follow the order of the children under DropPoints, so reordering those
                // changes which body has which index.
                bodies->deadEnemy.push_back({&point->Owner(), &body, {}});
            }
        }
    }
    // Checked apart from the bodies above, so a base that brought its own BaseBodys still gets its
    // zone trigger.
    if (engine::Transform* zone = base.GetTransform().Find("Zone"))
        if (!zone->Owner().GetComponent<gameplay::ZoneTrigger>()) {
            auto* trigger = zone->Owner().AddComponent<gameplay::ZoneTrigger>();
            trigger->zoneType = gameplay::ZoneTrigger::ZoneTriggerType::MainZone;
            // Looked up again because `bodies` exists just when it was added here; by now the base
            // has one either way.
            trigger->baseBodys = base.GetComponent<gameplay::BaseBodys>();
        }
}

void CatchRoad::EquipStock(SceneObject& hud) {
    SceneObject& stockObject = EnsureChild(hud, "Stock");
    // An existing StockManager counts as a finished stock: its slots and collect effect are then
    // neither checked nor completed.
    if (stockObject.GetComponent<gameplay::StockManager>()) return;
    auto* area = Ensure<engine::RectTransform>(stockObject);
    auto* stock = stockObject.AddComponent<gameplay::StockManager>();
    for (int i = 0; i < kStockSlots; ++i) {
        SceneObject& slot = EnsureChild(stockObject, "Slot" + std::to_string(i));
        Ensure<engine::RectTransform>(slot);
        SceneObject& icon = EnsureChild(slot, "Icon");
        Ensure<engine::RectTransform>(icon);
        SceneObject& amount = EnsureChild(slot, "Amount");
        Ensure<engine::RectTransform>(amount);
        // Slots start hidden, as nothing is carried yet; icon and amount stay active inside and
        // appear with the slot.
        slot.SetActive(false);
        stock->stockResourceUI.push_back(
            {&slot, Ensure<engine::Image>(icon), Ensure<engine::Text>(amount), false});
    }
    auto* effect = stockObject.AddComponent<gameplay::UICollectEffect>();
    effect->imagePrefab = kStockIconTemplate;
    effect->container = area;
    stock->uiCollectEffect = effect;
}

}  // namespace game
