/*
 * Launch assembles the scene inside the fixture's manager build and keeps the managers it returns
 * in m. The building descriptions are first collected in one BuiltLevel, which then goes to the
 * menu interface and to the building menus. A test sets offers and steps if it wants other ones,
 * calls Launch, and from then on finds objects by path to read labels, check buttons and click.
 * Balances and quest reports come from the managers, so those helpers need a launched scene.
 */
#pragma once
// A main scene's economy managers with the interface manager, the popups and the base's buildings (three
// farms, the black market, an exchanger and a portal) with their menus, as the game builds them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building_menus.h"
#include "game/level_builder.h"
#include "game/menu_interface.h"
#include "core/buildings/farm_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "tests/support/economy_scene.h"

namespace buildingtest {

using engine::SceneObject;
using gameplay::ResourceType;

class BuildingScene : public economytest::EconomyScene {
protected:
    // Assigned when BuildManagers returns, so code running inside the build, `extra` included,
    // must not use it yet; ui is already set there.
    Managers m;
    gameplay::UIManager* ui = nullptr;

    // The exchanger's offers and the portal's steps of the scene built next.
    std::vector<gameplay::ExchangerResource> offers = {{ResourceType::Meat, 100, ResourceType::Gems, 5},
                                                       {ResourceType::Teeth, 20, ResourceType::Gems, 2}};
    std::vector<level::PortalStep> steps = {{"First", ResourceType::Gems, {10, 20}},
                                            {"Second", ResourceType::Xp, {30, 40}},
                                            {"Third", ResourceType::Meat, {50, 60}}};

    // Builds the scene; `extra` runs inside the build.
    void Launch(std::function<void()> extra = {}) {
        m = BuildManagers([this, extra] {
            ui = SceneObject::Create("UIManager")->AddComponent<gameplay::UIManager>();
            SceneObject* managers = SceneObject::Create("Managers");
            SceneObject* hud = SceneObject::Create("HUD");
            hud->AddComponent<engine::RectTransform>();
            // Farm() searches under "Level/Buildings/", so the root's name and this object's name
            // have to keep matching that path.
            SceneObject* buildings = SceneObject::Create("Buildings", SceneObject::Create(std::string(level::LevelBuilder::kRootName)));
            level::BuiltLevel built;
            // The returned reference points into built.buildings, and a later push_back may move
            // the elements. The callers therefore set their field in the same statement and keep
            // no reference.
            auto add = [&](std::string name, level::BuildingKind kind) -> level::Building& {
                level::Building building;
                building.name = name;
                building.kind = kind;
                built.buildings.push_back({SceneObject::Create(name, buildings), building});
                return built.buildings.back().building;
            };
            add("FarmMeat", level::BuildingKind::Farm).farmType = gameplay::FarmManager::FarmType::farmMeat;
            add("FarmSmallMeat", level::BuildingKind::Farm).farmType = gameplay::FarmManager::FarmType::smallMeatFarm;
            add("FarmPurple", level::BuildingKind::Farm).farmType = gameplay::FarmManager::FarmType::purpleFragmentFarm;
            add("BlackMarket", level::BuildingKind::BlackMarket);
            add("Exchanger", level::BuildingKind::Exchanger).offers = offers;
            add("Portal", level::BuildingKind::Portal).steps = steps;
            game::MenuInterface::Build(built, *hud, *ui);
            game::BuildingMenus::Build(built, *hud, *managers, *ui);
            // Last in the build, so `extra` can already find the buildings and their menus.
            if (extra) extra();
        });
    }

    // Null when the name is unknown or the object holds no farm, as for "Portal".
    gameplay::FarmManager* Farm(std::string_view name) const {
        SceneObject* object = engine::FindObject("Level/Buildings/" + std::string(name));
        return object ? object->GetComponent<gameplay::FarmManager>() : nullptr;
    }
    double Held(ResourceType type) const { return m.resources->AvailableAmount(type); }
    // Sets the balance outright; it does not add to what is held.
    void Hold(ResourceType type, double amount) const { m.resources->SetAmount(type, amount); }

    static std::string Label(std::string_view path) {
        SceneObject* object = engine::FindObject(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(std::string_view path) { return engine::FindObject(path) != nullptr; }
    // Also false when the object or its button is missing, so a false result alone does not prove
    // that a disabled button is there.
    static bool Enabled(std::string_view path) {
        SceneObject* object = engine::FindObject(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->Interactable();
    }
    static bool Click(std::string_view path) { return engine::ClickDispatcher::Click(path); }
    // Past a press bounce.
    void Settle() { Frames(12); }

    static int64_t Reports(gameplay::QuestsTypes kind) {
        return gameplay::QuestManager::Instance()->ReportCountOfKind(kind);
    }
    // With no report yet this gives a default Report, so the caller's comparison decides the test
    // and no empty optional is read.
    static gameplay::QuestManager::Report LastReport() {
        return gameplay::QuestManager::Instance()->Reports().Last().value_or(gameplay::QuestManager::Report{});
    }
};

}  // namespace buildingtest
