/*
 * Moves the spider in and out of a trigger zone and checks what entering, staying and leaving
 * cause. The fixture builds on the delivery scene, adding physics, a spider with a collider and
 * one zone with a panel, button and alert. Move places the spider and steps frames so that the
 * physics system can report the contact to the zone. Entry saves the game and shows the panel, and
 * the base also delivers the stock, clears cargo and toasts, and heals.
 */
#include "core/world/zone_trigger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/world/layers.h"
#include "core/player/player_states.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "core/ads/ads_manager.h"
#include "tests/support/delivery_scene.h"

using namespace studio;
using namespace gameplay;

namespace deliverytest {
namespace {

using ZoneType = ZoneTrigger::ZoneTriggerType;

// The spider starts at the origin (its respawn position); the zone stands away from it.
constexpr engine::Vector3 kAway{0, 0, 0};
// The zone box is 4 wide, so it spans x from 28 to 32. The spider's sphere at the origin reaches x
// = 0.5, so the two places cannot be mistaken for each other.
constexpr engine::Vector3 kInside{30, 0, 0};

class Zones : public DeliveryScene {
protected:
    // Added once in the constructor and not in BuildZone, which a test may call several times.
    // Without it no trigger contact would be reported.
    Zones() { Eng().AddSystem(std::make_unique<engine::PhysicsSystem>()); }

    // Builds the scene for one zone type. The scene objects are made inside the delivery callback,
    // but the ui fields are filled after BuildDelivery returns, and the two frames at the end let
    // the components start before a test moves the spider.
    void BuildZone(ZoneType type) {
        BuildDelivery([this, type] {
            using engine::SceneObject;
            SceneObject* spider = SceneObject::Create("Player");
            spider->SetTag(std::string(Tags::Player));
            spider->SetLayer(Layers::Player);
            spider->GetTransform().SetPosition(kAway);
            spider->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
            player = spider->AddComponent<PlayerStates>();

            SceneObject* zoneObject = SceneObject::Create("Zone");
            zoneObject->SetLayer(Layers::Zone);
            zoneObject->GetTransform().SetPosition(kInside);
            auto* box = zoneObject->AddComponent<engine::BoxCollider>();
            box->SetSize({4, 4, 4});
            // A trigger reports the overlap without pushing the spider out, so it can stand
            // inside.
            box->SetTrigger(true);
            zone = zoneObject->AddComponent<ZoneTrigger>();
            zone->zoneType = type;
            SceneObject* panel = SceneObject::Create("Panel", zoneObject);
            panel->AddComponent<engine::CanvasGroup>();
            zone->CanvaGroup = panel;
            zone->ButonClick = SceneObject::Create("Open", panel)->AddComponent<engine::Button>();
            zone->Alert = SceneObject::Create("Alert", zoneObject);

            ui_upgrade = SceneObject::Create("UpgradeButton");
            ui_shop = SceneObject::Create("ShopButton");
            // Both buttons start hidden, so finding them active later proves that the first visit
            // showed them.
            ui_upgrade->SetActive(false);
            ui_shop->SetActive(false);
            ads = SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
        });
        ui->UpgradeButton = ui_upgrade;
        ui->ShopButton = ui_shop;
        Frames(2);
    }
    // Sets the position directly, without walking, then gives physics three frames to notice the
    // enter or exit. Moving to the current place causes neither.
    void Move(const engine::Vector3& to) {
        player->Owner()->GetTransform().SetPosition(to);
        Frames(3);
    }
    // The panel is shown and hidden through the alpha of its canvas group, 1 or 0, so its active
    // state would say nothing.
    float PanelAlpha() const { return zone->CanvaGroup.Get()->GetComponent<engine::CanvasGroup>()->Alpha(); }
    std::filesystem::path SaveFile() const { return DataPath() / "data.json"; }

    PlayerStates* player = nullptr;
    ZoneTrigger* zone = nullptr;
    AdsManager* ads = nullptr;
    engine::SceneObject* ui_upgrade = nullptr;
    engine::SceneObject* ui_shop = nullptr;
};

TEST_F(Zones, EnteringAnyZoneSavesAndShowsItsPanel) {
    for (ZoneType type : {ZoneType::MainZone, ZoneType::Farm}) {
        SCOPED_TRACE(std::string(EnumName(type)));
        BuildZone(type);
        EXPECT_EQ(PanelAlpha(), 0);
        EXPECT_TRUE(zone->Alert.Get()->ActiveSelf());
        // Building the scene or the previous round may have left a save file. With it removed, its
        // presence after the move shows that entering wrote it.
        std::filesystem::remove(SaveFile());

        Move(kInside);
        EXPECT_TRUE(std::filesystem::exists(SaveFile()));
        EXPECT_TRUE(zone->isPlayerIn);
        EXPECT_TRUE(player->isInSafeZone);
        EXPECT_EQ(PanelAlpha(), 1);
        EXPECT_FALSE(zone->Alert.Get()->ActiveSelf());

        Move(kAway);
        EXPECT_FALSE(zone->isPlayerIn);
        EXPECT_FALSE(player->isInSafeZone);
        EXPECT_EQ(PanelAlpha(), 0);
    }
}

TEST_F(Zones, TheButtonOpensTheMenuOnlyWhileTheSpiderIsIn) {
    BuildZone(ZoneType::BlackMarket);
    engine::SceneObject* canvas = engine::SceneObject::Create("MenuCanvas");
    engine::SceneObject* menu = engine::SceneObject::Create("BMMenu", canvas);
    menu->SetActive(false);
    // The canvas above the menu is off as well, so ActiveInHierarchy turns true only if opening
    // switches on both objects.
    canvas->SetActive(false);
    ui->BMMenu = menu;
    engine::Button* button = zone->ButonClick.Get();
    Move(kAway);
    // Invokes the handler directly, so a hidden panel cannot be what stops it: the zone itself
    // must refuse while the spider is away.
    button->OnClick().Invoke();
    EXPECT_FALSE(menu->ActiveInHierarchy());
    Move(kInside);
    button->OnClick().Invoke();
    EXPECT_TRUE(menu->ActiveInHierarchy());

    engine::LogCapture capture;
    Move(kInside);
    // 9 is cast in to stand for a type the menu code does not know; it must be logged with its
    // number.
    zone->OpenMenu(static_cast<ZoneType>(9));
    EXPECT_TRUE(capture->Contains("Unknown zone type: 9"));
}

TEST_F(Zones, TheBaseDeliversResetsToastsAndShowsTheFirstVisitButtonsOnce) {
    BuildZone(ZoneType::MainZone);
    const double before = Wallet(ResourceType::Meat);
    stock->AddToStock(ResourceType::Meat, 14);
    // Cargo and the toast flag are set by hand to values that the visit has to clear.
    player->currentCargo = 3;
    notifications->isShowing = true;

    Move(kInside);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());  // the pay is on disk before anything else happens
    EXPECT_FALSE(notifications->isShowing);
    EXPECT_EQ(player->currentCargo, 0);
    EXPECT_TRUE(ui_upgrade->ActiveSelf());
    EXPECT_TRUE(ui_shop->ActiveSelf());
    EXPECT_EQ(Prefs().GetInt(ZoneTrigger::kFirstVisitKey), 1);

    // Out and back in while the icons still fly: the stock is paid once.
    ui_upgrade->SetActive(false);
    Move(kAway);
    Move(kInside);
    Frames(60);
    EXPECT_EQ(Wallet(ResourceType::Meat) - before, 14);
    EXPECT_FALSE(ui_upgrade->ActiveSelf());  // later visits leave the buttons alone
    // The second entry finds nothing left to deliver, so it adds no report.
    EXPECT_EQ(CollectReports(), 1);
}

TEST_F(Zones, TheBaseHealsWhileTheSpiderStaysUntilHealthIsFull) {
    BuildZone(ZoneType::MainZone);
    player->maxHealth = 100;
    player->currentHealth = 97;
    Move(kInside);
    // Together with the 3 frames in Move this makes 60, one second, in which health should rise by
    // about 1 from 97. The tolerance of 0.51 leaves room for the moment at which the healing
    // starts.
    Frames(57);  // one second in the zone
    EXPECT_NEAR(player->currentHealth, 98, 0.51f);
    // Four more seconds at that rate would lead to about 102, so exactly 100 shows that healing
    // stops at maxHealth.
    Frames(60 * 4);
    EXPECT_EQ(player->currentHealth, 100);
}

}  // namespace
}  // namespace deliverytest
