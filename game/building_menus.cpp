/*
 * Turns a level's placed buildings into working ones and builds the four menus they open. Build
 * first walks the buildings, giving those it handles a zone trigger, a HUD button panel and, for
 * farms and the black market, a progress display; it then builds the menus, each made whether or
 * not its building is present. The walk has to come first, because the black-market menu takes the
 * display and the portal menu takes the steps found on it. Object names are part of the contract:
 * clicks find widgets through the header's path constants, so renaming an object breaks them.
 */
#include "game/building_menus.h"

#include <string>

#include "core/design/bm_upgrade_type.h"
#include "core/world/zone_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/level_builder.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "menus/buildings/bm_manager.h"
#include "menus/buildings/bm_upgrade_manager.h"
#include "menus/buildings/bm_upgrade_property_panel.h"
#include "menus/buildings/control_panel_manager.h"
#include "menus/buildings/control_panel_property_panel.h"
#include "menus/buildings/exchanger_manager.h"
#include "menus/buildings/exchanger_property_panel.h"
#include "core/buildings/farm_manager.h"
#include "menus/buildings/farm_upgrade_manager.h"
#include "menus/buildings/farm_upgrade_property_panel.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/click_detector.h"

namespace game {
namespace {

using engine::SceneObject;
using gameplay::ZoneTrigger;
using ZoneType = gameplay::ZoneTrigger::ZoneTriggerType;

engine::Text* AddText(std::string_view name, SceneObject* parent) { return CreateWidget<engine::Text>(name, parent); }

engine::Image* AddFill(std::string_view name, SceneObject* parent) {
    auto* image = CreateWidget<engine::Image>(name, parent);
    image->SetType(engine::Image::Type::Filled);
    return image;
}

// A row of hidden stars.
SceneObject* AddStars(std::string_view name, SceneObject* parent) {
    SceneObject* row = Panel(name, parent);
    // With kStars at 5 this makes Star0 to Star4. The stars are switched off one by one, so
    // showing a level means activating stars, not the row.
    for (int i = 0; i < BuildingMenus::kStars; ++i)
        CreateWidget<engine::Image>("Star" + std::to_string(i), row)->Owner()->SetActive(false);
    return row;
}

// The black-market and farm menus' view of the building's own level: the sub-level label and fill, the star
// rows of the current and the next level, the level-up button with its price and currency icon.
void AddSubLevel(SceneObject* parent, engine::Ref<engine::Text>& label, engine::Ref<engine::Image>& fill) {
    // The caller's own fields are filled through the reference parameters. The sub-level has its
    // own helper because the farm menu keeps it on the menu itself and puts the stars and the
    // level-up button under its LevelPanel.
    label = AddText("SubLvl", parent);
    fill = AddFill("SubLvlFill", parent);
}

void AddLevelStars(SceneObject* parent, engine::Ref<SceneObject>& now, engine::Ref<SceneObject>& next) {
    now = AddStars("StarsLeft", parent);
    next = AddStars("StarsRight", parent);
}

void AddLevelUp(SceneObject* parent, engine::Ref<engine::Button>& button, engine::Ref<engine::Text>& price,
                engine::Ref<engine::Image>& currency) {
    engine::Button* levelUp = AddButton("LevelUpButton", parent);
    button = levelUp;
    // Price and icon hang under the button, so they hide with it, and the interface layout
    // stretches them over its face.
    price = AddText("Cost", levelUp->Owner());
    currency = CreateWidget<engine::Image>("ResourceIcon", levelUp->Owner());
}

// Returns the trigger so that the caller can add what its kind of building needs: the farm
// manager, the exchanger's offers or the portal's repair site. The panel's name has to stay the
// object's name plus Panel, as ZonePanelPath builds the same string and the HUD layout finds zone
// panels by that ending.
ZoneTrigger* EquipZone(SceneObject& zoneObject, ZoneType type, SceneObject& hud) {
    auto* zone = Ensure<ZoneTrigger>(zoneObject);
    zone->zoneType = type;
    AddZonePanel(*zone, hud, zoneObject.Name() + "Panel");
    return zone;
}

// Builds both displays, the circle and the square, and only links them; which one shows is not
// decided here. The zone gets this farm's manager, since all farms share one menu and the zone is
// what tells them apart.
void EquipFarm(SceneObject& building, const level::Building& data, SceneObject& hud) {
    auto* farm = building.AddComponent<gameplay::FarmManager>();
    farm->farmType = data.farmType;
    SceneObject* circle = Panel("CircleProgress", &building);
    farm->CircleProgress = circle;
    farm->CircleFillProgress = AddFill("Fill", circle);
    SceneObject* square = Panel("SquareProgress", &building);
    farm->SquareProgress = square;
    farm->SquareFillProgress = CreateWidget<engine::Slider>("Slider", square);
    farm->currentMeatText = AddText("Stored", square);
    farm->FarmedResource = CreateWidget<engine::Image>("FarmedResource", square);
    EquipZone(building, ZoneType::Farm, hud)->farmManager = farm;
}

gameplay::BMManager* EquipBlackMarket(SceneObject& building, SceneObject& hud) {
    auto* display = building.AddComponent<gameplay::BMManager>();
    SceneObject* progress = Panel("Progress", &building);
    display->progressText = AddText("Text", progress);
    display->progressFillText = AddText("Percent", progress);
    display->progressFill = CreateWidget<engine::Slider>("Slider", progress);
    EquipZone(building, ZoneType::BlackMarket, hud);
    return display;
}

// `display` is null in a level without a black market; the menu is built all the same, with an
// empty bmManager.
void BuildBMMenu(gameplay::UIManager& ui, gameplay::BMManager* display) {
    SceneObject* menuObject = MenuPanel("BMCanvas", "BMMenu");
    auto* menu = menuObject->AddComponent<gameplay::BMUpgradeManager>();
    menu->Title = AddText("Title", menuObject);
    menu->Desc = AddText("Desc", menuObject);
    AddSubLevel(menuObject, menu->SubLvl, menu->SubLvlFill);
    AddLevelStars(menuObject, menu->iconLeftStart, menu->iconRightStart);
    menu->bmIconLeft = CreateWidget<engine::Image>("SkinLeft", menuObject);
    menu->bmIconRight = CreateWidget<engine::Image>("SkinRight", menuObject);
    menu->stockMeat = AddText("StockMeat", menuObject);
    menu->stockCrystal = AddText("StockGems", menuObject);
    menu->stockClaws = AddText("StockTeeth", menuObject);
    AddLevelUp(menuObject, menu->UpgradeBMButton, menu->upgradeBMCost, menu->resourceIcon);
    menu->bmManager = display;
    // The listener holds `ui` by reference, so the interface manager has to outlive this button.
    // The farm and exchanger menus hand their close button to their own manager instead.
    AddButton("CloseButton", menuObject)->OnClick().AddListener([&ui] { ui.ActivateBMMenu(false); });

    SceneObject* rows = Panel("Rows", menuObject);
    // One row for each value from 0 up to and including farTentacles. The values must run without
    // gaps, and a type placed after farTentacles gets no row until this bound moves.
    for (int32_t i = 0; i <= static_cast<int32_t>(gameplay::BMUpgradeType::farTentacles); ++i) {
        const auto type = static_cast<gameplay::BMUpgradeType>(i);
        SceneObject* object = Panel(gameplay::EnumName(type), rows);
        auto* row = object->AddComponent<gameplay::BMUpgradePropertyPanel>();
        row->type = type;
        row->bmUpgradeManager = menu;
        BuildUpgradeRowWidgets(*row, *object, 0);
        SceneObject* lock = Panel("Lock", object);
        lock->SetActive(false);
        row->LockPanel = lock;
        row->StarsLockPanel = AddStars("Stars", lock);
        menu->property.push_back(row);
    }
    ui.BMMenu = menuObject;
}

void BuildFarmMenu(gameplay::UIManager& ui) {
    SceneObject* menuObject = MenuPanel("FarmCanvas", "FarmMenu");
    auto* menu = menuObject->AddComponent<gameplay::FarmUpgradeManager>();
    menu->farmTitle = AddText("Title", menuObject);
    menu->farmMainTitle = AddText("MainTitle", menuObject);
    menu->farmDesc = AddText("Desc", menuObject);
    AddSubLevel(menuObject, menu->farmSubLvl, menu->farmSubLvlFill);
    menu->farmedMeat = AddText("Stored", menuObject);
    menu->farmMeatFill = AddFill("StoredFill", menuObject);
    menu->farmedResourceIcon = CreateWidget<engine::Image>("FarmedIcon", menuObject);
    menu->stockMeat = AddText("StockMeat", menuObject);
    menu->stockCrystal = AddText("StockGems", menuObject);
    // Stars and level-up button share a parent, so hiding LevelPanel takes both away at once while
    // the sub-level stays.
    SceneObject* levelPanel = Panel("LevelPanel", menuObject);
    menu->FarmLevelPanel = levelPanel;
    AddLevelStars(levelPanel, menu->iconLeftStart, menu->iconRightStart);
    AddLevelUp(levelPanel, menu->UpgradeFarmButton, menu->upgradeFarmCost, menu->resourceIcon);
    menu->ClaimButton = AddButton("ClaimButton", menuObject);
    menu->CloseButton = AddButton("CloseButton", menuObject);

    SceneObject* rows = Panel("Rows", menuObject);
    for (std::size_t i = 0; i < BuildingMenus::kFarmRowNames.size(); ++i) {
        SceneObject* object = Panel(BuildingMenus::kFarmRowNames[i], rows);
        auto* row = object->AddComponent<gameplay::FarmUpgradePropertyPanel>();
        // The place in kFarmRowNames is the upgrade type: Income is cast from 0 and Capacity from
        // 1. Reordering the names without the enum would show one upgrade under the other's name.
        row->type = static_cast<gameplay::FarmUpgradePropertyPanel::UpgradeType>(i);
        row->farmUpgradeManager = menu;
        BuildUpgradeRowWidgets(*row, *object, 0);
        menu->property.push_back(row);
    }
    ui.FarmMenu = menuObject;
}

void BuildExchangerMenu(gameplay::UIManager& ui) {
    SceneObject* menuObject = MenuPanel("ExchangerCanvas", "ExchangerMenu");
    auto* menu = menuObject->AddComponent<gameplay::ExchangerManager>();
    menu->stockMeat = AddText("StockMeat", menuObject);
    menu->stockCrystal = AddText("StockGems", menuObject);
    menu->stockClaws = AddText("StockTeeth", menuObject);
    menu->CloseButton = AddButton("CloseButton", menuObject);
    SceneObject* rows = Panel("Rows", menuObject);
    // The number of rows is fixed, whatever the zones offer, so a zone with more than four offers
    // would have no row for the rest.
    for (int i = 0; i < BuildingMenus::kExchangerRows; ++i) {
        SceneObject* object = Panel("Offer" + std::to_string(i), rows);
        auto* row = object->AddComponent<gameplay::ExchangerPropertyPanel>();
        row->exchangerManager = menu;
        row->ressourceToExchangeText = AddText("Give", object);
        row->ressourceToExchangeImage = CreateWidget<engine::Image>("GiveIcon", object);
        row->ressourceToRecieveText = AddText("Receive", object);
        row->ressourceToRecieveImage = CreateWidget<engine::Image>("ReceiveIcon", object);
        engine::Button* button = AddButton("Button", object);
        button->Owner()->AddComponent<gameplay::ClickDetector>();
        row->exchangeButton = button;
        object->SetActive(false);
        menu->property.push_back(row);
    }
    ui.ExchangerMenu = menuObject;
}

// Without a portal in the level `portal` is null and the menu gets no steps, but menu and manager
// still exist for the interface manager to hold. `portal` is only read during the call; no pointer
// to it is kept.
void BuildPortalMenu(gameplay::UIManager& ui, SceneObject& managers, const level::Building* portal) {
    SceneObject* menuObject = MenuPanel("PortalCanvas", "ControlPanelMenu");
    // The panel's manager stays awake while the menu is closed: it offers owed rewards at start.
    auto* panel = CreateWith<gameplay::ControlPanelManager>("ControlPanelManager", &managers);
    panel->PanelCompleted = AddText("Progress", menuObject);
    panel->PanelCompletedFill = AddFill("ProgressFill", menuObject);
    panel->RepairButton = AddButton("RepairButton", menuObject);
    SceneObject* repaired = Panel("Repaired", menuObject);
    repaired->SetActive(false);
    panel->RepairImage = repaired;
    AddButton("CloseButton", menuObject)->OnClick().AddListener([&ui] { ui.ActivateControlPanelMenu(false); });
    SceneObject* steps = Panel("Steps", menuObject);
    if (portal) {
        for (std::size_t i = 0; i < portal->steps.size(); ++i) {
            const level::PortalStep& step = portal->steps[i];
            SceneObject* object = Panel("Step" + std::to_string(i), steps);
            auto* row = object->AddComponent<gameplay::ControlPanelPropertyPanel>();
            row->controlPanelManager = panel;
            row->ressourcesType = step.reward;
            row->ressourceGiven = step.amounts;
            row->IconPanel = "PortalStep" + std::to_string(i);
            row->icon = CreateWidget<engine::Image>("Icon", object);
            row->Title = AddText("Title", object);
            // The title is fixed by the level, so it is written once here; the description and
            // reward labels get no text at this point.
            row->Title.Get()->SetText(step.title);
            row->Desc = AddText("Desc", object);
            SceneObject* reward = Panel("RewardPanel", object);
            row->Reward = AddText("Reward", reward);
            row->iconReward = CreateWidget<engine::Image>("RewardIcon", reward);
            row->buttonClaim = AddButton("ClaimButton", object);
            row->LockPanel = Panel("Lock", object);
            row->Check = Panel("Check", object);
            panel->property.push_back(row);
        }
    }
    ui.ControlPanelMenu = menuObject;
    // The manager is outside the menu's tree, so the interface manager gets its own reference to
    // it beside the menu object.
    ui.controlPanelManager = panel;
}

}  // namespace

// Expects the HUD canvas to be named HUD. A building named Farm1 gives HUD/Farm1Panel here and
// HUD/Farm1Panel/Button from ZoneButtonPath.
std::string BuildingMenus::ZonePanelPath(std::string_view building) { return "HUD/" + std::string(building) + "Panel"; }
std::string BuildingMenus::ZoneButtonPath(std::string_view building) { return ZonePanelPath(building) + "/Button"; }

// With several black markets the menu follows the last one in the list; with several portals it
// takes the steps of the first.
void BuildingMenus::Build(const level::BuiltLevel& built, SceneObject& hud, SceneObject& managers,
                          gameplay::UIManager& ui) {
    gameplay::BMManager* display = nullptr;
    const level::Building* portal = nullptr;
    for (const level::PlacedBuilding& placed : built.buildings) {
        SceneObject* building = placed.zone.Get();
        // A building whose zone object is gone is skipped whole: it gets no panel, and a portal
        // skipped this way does not supply the menu's steps.
        if (!building) continue;
        switch (placed.building.kind) {
            case level::BuildingKind::Farm: EquipFarm(*building, placed.building, hud); break;
            case level::BuildingKind::BlackMarket: display = EquipBlackMarket(*building, hud); break;
            case level::BuildingKind::Exchanger:
                EquipZone(*building, ZoneType::Exchanger, hud)->exchangerToActivate = placed.building.offers;
                break;
            case level::BuildingKind::Portal: {
                ZoneTrigger* zone = EquipZone(*building, ZoneType::Portal, hud);
                zone->repairSite = placed.building.site;
                // The loop variable is a reference, so this is the address of the element in
                // `built` and stays valid for BuildPortalMenu after the loop; taken from a copy it
                // would dangle.
                if (!portal) portal = &placed.building;
                break;
            }
            case level::BuildingKind::BotMarket: break;
        }
    }
    BuildBMMenu(ui, display);
    BuildFarmMenu(ui);
    BuildExchangerMenu(ui);
    BuildPortalMenu(ui, managers, portal);
}

}  // namespace game
