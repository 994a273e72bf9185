/*
 * Builds the HUD buttons, the upgrade menu, the popups and the upgrade zone at the base. Most of
 * the objects created here are stored in fields of UIManager, which is how it reaches them later.
 * In the other direction, button listeners call UIManager to open and close menus. Those listeners
 * hold it by reference, so it has to live as long as the buttons can be clicked.
 */
#include "game/menu_interface.h"

#include <string>

#include "core/world/layers.h"
#include "core/world/zone_trigger.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/level_builder.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "game/zone_building.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/player_upgrade_manager.h"
#include "menus/upgrades/player_upgrade_property_panel.h"

namespace game {
namespace {

using engine::SceneObject;

// The type's number is also the index into kRowNames, so the names must stand in the order of the
// enumerators: the type with value 0 takes the first name. A value past the end of the names would
// read outside the array.
void BuildRow(gameplay::PlayerUpgradeType type, SceneObject* rows, gameplay::PlayerUpgradeManager& menu) {
    SceneObject* object = Panel(MenuInterface::kRowNames[static_cast<std::size_t>(type)], rows);
    auto* row = object->AddComponent<gameplay::PlayerUpgradePropertyPanel>();
    row->type = type;
    // Row and menu are linked both ways: the row points to its manager here, and the manager lists
    // the row in `property` below.
    row->playerUpgradeManager = &menu;
    BuildUpgradeRowWidgets(*row, *object, MenuInterface::kRowSpecialSlots);
    menu.property.push_back(row);
}

void BuildUpgradeMenu(gameplay::UIManager& ui) {
    SceneObject* canvas = MenuCanvas("Canvas");
    SceneObject* menuObject = Panel("UpgradeMenu", canvas);
    // Switched off before its manager and rows are added, so the menu is put together while
    // hidden.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<gameplay::PlayerUpgradeManager>();
    CreateWidget<engine::Text>("Title", menuObject)->SetText("Upgrades");
    AddButton("CloseButton", menuObject)->OnClick().AddListener([&ui] { ui.ActivatePlayerUpgrade(false); });
    ui.AlertButtonMenu = Panel("Alert", menuObject);
    ui.TutoUpgradeButtonMenu = Panel("TutoHint", menuObject);
    ui.AlertButtonMenu.Get()->SetActive(false);
    ui.TutoUpgradeButtonMenu.Get()->SetActive(false);
    SceneObject* rows = Panel("Rows", menuObject);
    // The number of names sets the number of rows. Adding a name therefore adds a row, and it
    // needs an enumerator of the same number to go with it.
    for (std::size_t i = 0; i < MenuInterface::kRowNames.size(); ++i)
        BuildRow(static_cast<gameplay::PlayerUpgradeType>(i), rows, *menu);
    ui.UpgradeShop = menuObject;
    // The other menus are built by their own builders (building_menus.cpp, quest_interface.cpp,
    // shop_interface.cpp for the shop and the skin screen, mini_bots.cpp).
}

void BuildHud(gameplay::UIManager& ui, SceneObject& hud) {
    // Only the presence of the key counts, not its value. It is read once, while the HUD is built;
    // a key stored later does not change the two buttons through this function.
    const bool visited = engine::Preferences::Current().HasKey(gameplay::ZoneTrigger::kFirstVisitKey);
    engine::Button* upgrade = AddButton("UpgradeButton", &hud);
    upgrade->OnClick().AddListener([&ui] { ui.ActivatePlayerUpgrade(true); });
    ui.UpgradeButton = upgrade->Owner();
    // A child of the HUD button, and separate from the object of the same name inside the upgrade
    // menu, which is kept in AlertButtonMenu.
    ui.AlertButton = Panel("Alert", upgrade->Owner());
    ui.AlertButton.Get()->SetActive(false);
    // Without a recorded first visit the button exists but stays hidden, and `ui` already holds it
    // so that it can be shown later. The shop button follows the same rule.
    upgrade->Owner()->SetActive(visited);
    engine::Button* shop = AddButton("ShopButton", &hud);
    shop->OnClick().AddListener([&ui] { ui.ActivateIAPMenu(true); });
    ui.ShopButton = shop->Owner();
    shop->Owner()->SetActive(visited);
    ui.TutoUpgradeButton = Panel("TutoUpgradeButton", &hud);
    ui.TutoUpgradeButton.Get()->SetActive(false);

    // No listener is added here; the button is only created, stored and hidden.
    engine::Button* cancel = AddButton("CancelRolling", &hud);
    ui.CancelRollingBtn = cancel->Owner();
    cancel->Owner()->SetActive(false);

    SceneObject* chest = Panel("GiftChest", &hud);
    ui.GiftChest = chest;
    ui.GiftButton = AddButton("Button", chest);
    ui.giftAmount = CreateWidget<engine::Text>("Amount", chest);
    ui.timeGiftLeft = CreateWidget<engine::Text>("TimeLeft", chest);
    ui.giftRIcon = CreateWidget<engine::Image>("Icon", chest);
    auto* fill = CreateWidget<engine::Image>("Fill", chest);
    // The filled type lets the image be drawn in part, as a gauge. It is set through the local
    // pointer before the image is stored.
    fill->SetType(engine::Image::Type::Filled);
    ui.fillImage = fill;
    chest->SetActive(false);
}

void BuildPopups(gameplay::UIManager& ui) {
    SceneObject* reward = Popup("RewardCanvas", "PopUpReward");
    ui.PopUpReward = reward;
    SceneObject* card = Panel("Card", reward);
    ui.PR_Card = card;
    ui.PR_RessourceIcon = CreateWidget<engine::Image>("Icon", card);
    ui.PR_RewardAmount = CreateWidget<engine::Text>("Amount", card);
    ui.PR_CollectButton = AddButton("CollectButton", card);

    SceneObject* exchange = Popup("ExchangeCanvas", "PopUpIAP");
    ui.PopUpIAP = exchange;
    ui.PopUpIAPSection = CreateWidget<engine::Text>("Section", exchange);
    // The call takes a popup type for closing as well as for opening, so one has to be passed
    // along with false.
    AddButton("CloseButton", exchange)->OnClick().AddListener(
        [&ui] { ui.ActivatePopUpIAP(false, gameplay::PopUpIAPType::crystals); });

    // The two buttons below are not stored in `ui`. Their names and their place under this popup
    // are what other code has to find them by.
    SceneObject* ads = Popup("AdsCanvas", "PopUpAds");
    ui.PopUpAds = ads;
    // Their actions are set by the popup for each offer (game/ads_interface).
    AddButton("WatchButton", ads);
    AddButton("CloseButton", ads);

    SceneObject* pack = Popup("PackCanvas", "PopUpIAP_Pack");
    ui.PopUpIAP_Pack = pack;
    ui.IAP_PremiumOffer = Panel("PremiumOffer", pack);
    ui.IAP_StartingPack = Panel("StartingPack", pack);
    ui.IAP_LimitedPack = Panel("LimitedPack", pack);
    AddButton("CloseButton", pack)->OnClick().AddListener([&ui] { ui.ClosePopUpIAP_Pack(true); });
    // Comes after the popup and its three offer panels have been stored, so the call does not meet
    // fields that are still unset.
    ui.CloseAllIAP_Pack();
}

void BuildUpgradeZone(const level::BuiltLevel& built, SceneObject& hud) {
    BuildBaseZone(built, hud, MenuInterface::kUpgradeZoneName, "UpgradeZonePanel",
                  gameplay::ZoneTrigger::ZoneTriggerType::Upgrade, MenuInterface::kUpgradeZoneOffset,
                  MenuInterface::kUpgradeZoneSize);
}

}  // namespace

// The first three steps fill in `ui`. The zone step needs only the built level and the HUD, so the
// level has to be built before this is called.
void MenuInterface::Build(const level::BuiltLevel& built, SceneObject& hud, gameplay::UIManager& ui) {
    BuildHud(ui, hud);
    BuildUpgradeMenu(ui);
    BuildPopups(ui);
    BuildUpgradeZone(built, hud);
}

}  // namespace game
