#pragma once
// The base's buildings and their menus: the three farms (their producing component and progress display),
// the black market (its progress display), the exchanger (its offers) and the portal (its repair site), each
// in its zone with a HUD button panel that opens its menu; and the black-market, farm, exchanger and portal
// repair menus, wired to the interface manager.
//
// Paths, for clicks and for the snapshot:
//   HUD/<Building>Panel/Button, with <Building> the building's name in the level
//   BMCanvas/BMMenu/{LevelUpButton,CloseButton,SubLvl}, BMCanvas/BMMenu/Rows/<Row>/{Title,Level,Desc,Cost,
//     ResourceIcon,Button,Lock}, <Row> the upgrade's name (turboSpeed ... farTentacles)
//   FarmCanvas/FarmMenu/{ClaimButton,CloseButton,LevelPanel/LevelUpButton,Stored},
//     FarmCanvas/FarmMenu/Rows/{Income,Capacity}/{Title,Level,Desc,Cost,ResourceIcon,Button}
//   ExchangerCanvas/ExchangerMenu/{CloseButton}, ExchangerCanvas/ExchangerMenu/Rows/Offer<i>/{Give,GiveIcon,
//     Receive,ReceiveIcon,Button}
//   PortalCanvas/ControlPanelMenu/{Progress,RepairButton,CloseButton}, .../Steps/Step<i>/{Title,Desc,Reward...,
//     ClaimButton,Lock,Check}
#include <array>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"

namespace gameplay {
class UIManager;
}

namespace level {
struct BuiltLevel;
}

namespace game {

class BuildingMenus {
public:
    static constexpr std::string_view kTypeName = "BuildingMenus";
    static constexpr std::string_view kBMMenuPath = "BMCanvas/BMMenu";
    static constexpr std::string_view kBMRowsPath = "BMCanvas/BMMenu/Rows";
    static constexpr std::string_view kBMLevelUpPath = "BMCanvas/BMMenu/LevelUpButton";
    static constexpr std::string_view kBMClosePath = "BMCanvas/BMMenu/CloseButton";
    static constexpr std::string_view kFarmMenuPath = "FarmCanvas/FarmMenu";
    static constexpr std::string_view kFarmRowsPath = "FarmCanvas/FarmMenu/Rows";
    static constexpr std::string_view kFarmClaimPath = "FarmCanvas/FarmMenu/ClaimButton";
    static constexpr std::string_view kFarmLevelUpPath = "FarmCanvas/FarmMenu/LevelPanel/LevelUpButton";
    static constexpr std::string_view kFarmClosePath = "FarmCanvas/FarmMenu/CloseButton";
    static constexpr std::string_view kExchangerMenuPath = "ExchangerCanvas/ExchangerMenu";
    static constexpr std::string_view kExchangerRowsPath = "ExchangerCanvas/ExchangerMenu/Rows";
    static constexpr std::string_view kExchangerClosePath = "ExchangerCanvas/ExchangerMenu/CloseButton";
    static constexpr std::string_view kPortalMenuPath = "PortalCanvas/ControlPanelMenu";
    static constexpr std::string_view kPortalStepsPath = "PortalCanvas/ControlPanelMenu/Steps";
    static constexpr std::string_view kPortalClosePath = "PortalCanvas/ControlPanelMenu/CloseButton";
    static constexpr std::array<std::string_view, 2> kFarmRowNames = {"Income", "Capacity"};
    // Rows of the exchanger menu; a zone offers at most this many.
    static constexpr int kExchangerRows = 4;
    // Stars per star row: the highest level of a building.
    static constexpr int kStars = 5;

    // The HUD panel path of a building's zone button.
    static std::string ZoneButtonPath(std::string_view building);
    static std::string ZonePanelPath(std::string_view building);

    // Builds it all under `hud`, `managers` and new canvases, and wires it to the scene's interface manager.
    static void Build(const level::BuiltLevel& built, engine::SceneObject& hud, engine::SceneObject& managers,
                      gameplay::UIManager& ui);
};

}  // namespace game
