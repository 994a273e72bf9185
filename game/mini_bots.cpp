/*
 * Builds the mini-bots' side of the scene in two steps: templates that can create bots by name,
 * and the objects already in the scene that work with them. Equip makes the bot manager, hands it
 * the base's eggs and main zone, then prepares the market zone's button and the upgrade menu. The
 * pieces are joined by plain pointers and template names set here. Object names matter as well,
 * since the shopping goal reaches the menu's rows and buttons by path.
 */
#include "game/mini_bots.h"

#include <string>

#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_manager.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/world/layers.h"
#include "core/world/ui_collect_effect.h"
#include "core/world/zone_trigger.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/catch_road.h"
#include "game/level_builder.h"
#include "game/menu_interface.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "menus/bots/mr_manager.h"
#include "menus/bots/mr_upgrade_manager.h"
#include "menus/bots/mr_upgrade_property_panel.h"
#include "menus/interface/ui_manager.h"

namespace game {
namespace {

using engine::SceneObject;

// Both kinds of bot share this body, and the type decides only the controller's setting and
// whether a catch range is added. The components that need each other's objects get them here, so
// each one is created before it is assigned.
SceneObject* BuildBot(std::string_view name, gameplay::MiniBotType type) {
    SceneObject* root = SceneObject::Create(std::string(name));
    root->SetTag(std::string(gameplay::Tags::MiniBot));
    root->SetLayer(gameplay::Layers::MiniBot);
    AddSphere(*root, 1.0f, {0, 0.5f, 0}, true);
    AddAnchorBody(*root);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = MiniBots::kBotSpeed;
    agent->acceleration = 20.0f;

    auto* properties = root->AddComponent<gameplay::MiniBotProperties>();
    SceneObject* gauge = CreateChild("Gauge", root, {0, 2.0f, 0});
    gauge->AddComponent<engine::RectTransform>();
    properties->cargoSlider = gauge->AddComponent<engine::Slider>();
    properties->cargoFill = CreateWidget<engine::Image>("Fill", gauge);
    properties->currentCargoText = CreateWidget<engine::Text>("Text", gauge);

    auto* effect = root->AddComponent<gameplay::UICollectEffect>();
    effect->imagePrefab = CatchRoad::kStockIconTemplate;
    properties->uiCollectEffect = effect;

    auto* silk = root->AddComponent<gameplay::MiniBotSilkController>();
    // These are template names, not objects, so the templates must be registered under the same
    // names before silk can be made from them.
    silk->SilkPrefab = CatchRoad::kSilkTemplate;
    silk->ExtraSilkPrefab = CatchRoad::kExtraSilkTemplate;
    silk->CargoSilkPrefab = CatchRoad::kCargoSilkTemplate;
    silk->silkCoverPrefab = CatchRoad::kCocoonTemplate;
    silk->silkSpawner = CreateChild("Spinneret", root, {0, 0.4f, -0.3f});

    auto* controller = root->AddComponent<gameplay::MiniBotController>();
    controller->type = type;
    // A deliver bot has no such child. For a catcher, the mask limits the range to the Enemy
    // layer, with one target at most.
    if (type == gameplay::MiniBotType::Catcher) {
        auto* range = CreateWith<gameplay::MiniBotCatchRange>("CatchRange", root);
        range->targetLayer = gameplay::Layers::Mask(gameplay::Layers::Enemy);
        range->catchRange = MiniBots::kCatchRadius;
        range->maxTargets = MiniBots::kCatchTargets;
    }
    return root;
}

void EquipEggs(SceneObject& base, gameplay::MiniBotManager& manager) {
    engine::Transform* eggs = base.GetTransform().Find("Eggs");
    // A base without eggs is allowed: the manager's egg list then simply gets no entries.
    if (!eggs) return;
    for (engine::Transform* egg : eggs->Children()) {
        SceneObject& object = egg->Owner();
        gameplay::MiniEgg entry;
        entry.pos = &object;
        entry._full = &EnsureChild(object, "Full");
        SceneObject& open = EnsureChild(object, "Hatched");
        // The egg starts whole, with only its hatched look switched off.
        open.SetActive(false);
        entry._hatched = &open;
        entry._particleSystem = Ensure<engine::ParticleSystem>(EnsureChild(object, "Hatching"));
        // The entry is added last, once all its fields are set, because the list receives it as it
        // is at this moment.
        manager.miniEgg.push_back(entry);
    }
}

// All market zones share one panel and one button, which is why the panel is made before the loop
// and AddZonePanel, which ties a new panel to a single zone, is not used. The panel is created
// even when the level has no such building.
void EquipZone(const level::BuiltLevel& built, SceneObject& hud) {
    SceneObject* panel = Panel("MiniBotZonePanel", &hud);
    panel->AddComponent<engine::CanvasGroup>();
    engine::Button* button = AddButton("Button", panel);
    for (const level::PlacedBuilding& placed : built.buildings) {
        SceneObject* zone = placed.zone.Get();
        if (!zone || placed.building.kind != level::BuildingKind::BotMarket) continue;
        // A zone that already has a trigger keeps it and its present wiring; a second trigger on
        // the same object is avoided.
        if (zone->GetComponent<gameplay::ZoneTrigger>()) continue;
        auto* trigger = zone->AddComponent<gameplay::ZoneTrigger>();
        trigger->zoneType = gameplay::ZoneTrigger::ZoneTriggerType::BotMarket;
        trigger->CanvaGroup = panel;
        trigger->ButonClick = button;
    }
}

// The array length is a template parameter because the two blocks have lists of different sizes:
// five rows for catchers and two for deliverers. The rows keep the order of the list.
template <size_t N>
void BuildBlock(gameplay::MiniBotType type, const std::array<gameplay::MRUpgradeType, N>& rows, SceneObject& menuObject,
                gameplay::MRUpgradeManager& menu) {
    SceneObject* block = Panel(gameplay::EnumName(type), &menuObject);
    gameplay::MRUpgradeManager::MiniBotPanelProperty entry;
    entry.type = type;
    for (gameplay::MRUpgradeType rowType : rows) {
        // The enum names become object names, so the block Catcher with the row Count gives the
        // path MiniBotCanvas/MiniBotMenu/Catcher/Count that the shopping goal looks up. Renaming
        // either value breaks that lookup.
        SceneObject* object = Panel(gameplay::EnumName(rowType), block);
        auto* row = object->AddComponent<gameplay::MRUpgradePropertyPanel>();
        row->type = rowType;
        row->mrUpgradeManager = &menu;
        BuildUpgradeRowWidgets(*row, *object, MenuInterface::kRowSpecialSlots);
        entry.property.push_back(row);
    }
    // The manager gets the block only after all its rows are in the entry.
    menu.miniBotProperty.push_back(entry);
}

// Canvas and menu both start inactive; the interface manager receives the menu object at the end,
// when its rows and labels are in place.
void BuildMenu(gameplay::UIManager& ui, const level::BuiltLevel& built) {
    SceneObject* canvas = MenuCanvas("MiniBotCanvas");
    SceneObject* menuObject = Panel("MiniBotMenu", canvas);
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<gameplay::MRUpgradeManager>();
    CreateWidget<engine::Text>("Title", menuObject)->SetText("Mini Spiders");
    // The listener holds a reference to the interface manager, which must therefore outlive this
    // button. Closing goes through that manager instead of hiding the object directly.
    AddButton("CloseButton", menuObject)->OnClick().AddListener([&ui] { ui.ActivateMRMenu(false); });
    menu->stockMeat = CreateWidget<engine::Text>("Meat", menuObject);
    menu->stockCrystal = CreateWidget<engine::Text>("Gems", menuObject);
    menu->stockClaws = CreateWidget<engine::Text>("Teeth", menuObject);
    BuildBlock(gameplay::MiniBotType::Catcher, MiniBots::kCatcherRows, *menuObject, *menu);
    BuildBlock(gameplay::MiniBotType::Deliver, MiniBots::kDeliverRows, *menuObject, *menu);
    // Each market zone gets a manager, but the menu holds just one pointer, so with several such
    // buildings the last in the list is the one it uses.
    for (const level::PlacedBuilding& placed : built.buildings)
        if (SceneObject* zone = placed.zone.Get(); zone && placed.building.kind == level::BuildingKind::BotMarket)
            menu->mrManager = Ensure<gameplay::MRManager>(*zone);
    ui.MiniBotMenu = menuObject;
}

}  // namespace

// The registry receives functions that build the bots, so no bot is created by this call itself.
// The names are the same constants that Equip gives the bot manager.
void MiniBots::RegisterTemplates(engine::TemplateRegistry& templates) {
    const engine::Vector3 one{1, 1, 1};
    templates.Register(std::string(kCatcherTemplate), {std::string(kCatcherTemplate), one},
                       [] { return BuildBot(kCatcherTemplate, gameplay::MiniBotType::Catcher); });
    templates.Register(std::string(kDeliverTemplate), {std::string(kDeliverTemplate), one},
                       [] { return BuildBot(kDeliverTemplate, gameplay::MiniBotType::Deliver); });
}

void MiniBots::Equip(const level::BuiltLevel& built, SceneObject& managers, SceneObject& hud, gameplay::UIManager& ui) {
    auto* manager = CreateWith<gameplay::MiniBotManager>("MiniBotManager", &managers);
    manager->catcherPrefab = kCatcherTemplate;
    manager->deliverPrefab = kDeliverTemplate;
    // Without a base the manager is still created, but it gets no main zone and no eggs here.
    if (SceneObject* base = built.base.Get()) {
        engine::Transform* zone = base->GetTransform().Find("Zone");
        // A base without a Zone child stands in for the zone itself.
        manager->mainZone = zone ? &zone->Owner() : base;
        EquipEggs(*base, *manager);
    }
    EquipZone(built, hud);
    BuildMenu(ui, built);
}

}  // namespace game
