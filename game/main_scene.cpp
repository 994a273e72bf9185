/*
 * Assembles the main scene in one pass: managers, the HUD with its counters, the level, then the
 * interfaces that connect them. BuildMainScene keeps pointers to the managers it has to fill in,
 * and the result of LevelBuilder is handed to the later builders. Control runs straight down, so
 * each step can use only what earlier steps have created.
 */
#include "game/main_scene.h"

#include "game/interface_layout.h"

#include <string>

#include "core/world/areas_manager.h"
#include "core/economy/coins_reward_internet.h"
#include "core/economy/data_manager.h"
#include "core/flow/game_manager.h"
#include "core/economy/level_manager.h"
#include "menus/interface/resource_object_ui.h"
#include "core/economy/resources_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads_interface.h"
#include "game/building_menus.h"
#include "game/catch_road.h"
#include "game/feedback_interface.h"
#include "game/game_templates.h"
#include "game/interface_layout.h"
#include "game/level_builder.h"
#include "game/level_loader.h"
#include "game/menu_interface.h"
#include "game/quest_interface.h"
#include "game/mini_bots.h"
#include "game/scene_building.h"
#include "game/sequence_stage.h"
#include "game/shop_interface.h"
#include "menus/interface/ui_manager.h"

namespace game {

namespace {

using engine::SceneObject;

// One currency counter: icon and amount text; the special currencies show once gained or asked for.
void AddCounter(gameplay::ResourceType type, SceneObject* bar, gameplay::ResourcesManager& resources) {
    const std::string name(gameplay::EnumName(type));
    SceneObject* counter = SceneObject::Create("Counter_" + name, bar);
    counter->AddComponent<engine::RectTransform>();
    counter->AddComponent<engine::CanvasGroup>();
    counter->AddComponent<engine::LayoutElement>();
    auto* ui = counter->AddComponent<gameplay::ResourceObjectUI>();
    ui->resourceType = type;
    ui->resourceIcon = CreateWidget<engine::Image>("Icon", counter);
    ui->resourceText = CreateWidget<engine::Text>("Amount", counter);
    // Compares enumerator values, so the order of ResourceType matters: whiteFragment and whatever
    // is numbered after it start as special currencies. A new ordinary currency has to be numbered
    // before it.
    ui->hideObject = static_cast<int32_t>(type) >= static_cast<int32_t>(gameplay::ResourceType::whiteFragment);
    // The manager gets the same text object as the counter's own component, so both refer to one
    // widget.
    resources.resources.push_back({type, ui->resourceText});
}

}  // namespace

std::filesystem::path DefaultLevelFile() {
    return engine::Engine::Current().Assets().ContentRoot() / level::LevelLoader::kDefaultLevelPath;
}

std::filesystem::path DefaultSequenceFile() {
    return engine::Engine::Current().Assets().ContentRoot() / gameplay::SequenceDesign::kPath;
}

// Neither data file can stop the build: an unusable level file gives the fallback level, and a
// sequence file that yields nothing gives a default SequenceDesign.
void BuildMainScene() {
    SceneObject* managers = SceneObject::Create("Managers");
    CreateWith<gameplay::GameManager>("GameManager", managers)->initGameState = gameplay::GameStates::Playing;
    CreateWith<gameplay::CoinsRewardInternet>("CoinsRewardInternet", managers);
    CreateWith<gameplay::DataManager>("DataManager", managers);
    // This pointer and those for the level and UI managers are kept because their widgets do not
    // exist yet; they are attached further down, once the HUD has been created.
    auto* resources = CreateWith<gameplay::ResourcesManager>("ResourcesManager", managers);
    auto* levels = CreateWith<gameplay::LevelManager>("LevelManager", managers);
    CreateWith<gameplay::AreasManager>("AreasManager", managers);
    auto* ui = CreateWith<gameplay::UIManager>("UIManager", managers);

    SceneObject* hud = SceneObject::Create("HUD");
    hud->AddComponent<engine::Canvas>();
    hud->AddComponent<engine::RectTransform>();
    CreateWith<engine::Joystick>("Joystick", hud);
    SceneObject* bar = SceneObject::Create("Currencies", hud);
    bar->AddComponent<engine::RectTransform>();
    // The order of this list is the order in which the counters are created under the bar and
    // entered in the resources manager.
    for (gameplay::ResourceType type : {gameplay::ResourceType::Gems, gameplay::ResourceType::Meat, gameplay::ResourceType::Teeth, gameplay::ResourceType::Gears,
                              gameplay::ResourceType::whiteFragment, gameplay::ResourceType::purpleFragment, gameplay::ResourceType::greenFragment,
                              gameplay::ResourceType::blueFragment, gameplay::ResourceType::redFragment, gameplay::ResourceType::brokenEggs})
        AddCounter(type, bar, *resources);

    // This variable shares its name with the namespace `level`. The qualified names below still
    // work, because a name in front of :: is looked up among namespaces, types and templates only,
    // not variables.
    SceneObject* level = SceneObject::Create("Level", hud);
    level->AddComponent<engine::RectTransform>();
    levels->levelNumberText = CreateWidget<engine::Text>("LevelNumber", level);
    levels->currentXPText = CreateWidget<engine::Text>("XPText", level);
    levels->slider = CreateWidget<engine::Slider>("XPBar", level);

    // The level, with the actors it places at its player start and spawn points.
    RegisterGameTemplates(engine::Engine::Current().Templates());
    // The templates are registered before this point because the level's spawners refer to their
    // creatures by template name. The data stays in a local variable after the build, since the
    // shop interface reads it as well.
    const level::LevelData levelData = level::LevelLoader::LoadOrFallback(DefaultLevelFile());
    const level::BuiltLevel built = level::LevelBuilder::Build(levelData);
    // The catch with its silk and close roll, the carried cocoons and stock, and the delivery at the base.
    CatchRoad::Equip(built, *hud);
    BuildFeedbackInterface(*managers, *hud);
    // The menu builders take `built`, so they cannot move above the level. They also share the one
    // UIManager, each receiving it by reference.
    MenuInterface::Build(built, *hud, *ui);
    AdsInterface::Build(*managers, *hud, *ui);
    QuestInterface::Build(built, *managers, *hud, *ui);
    ShopInterface::Build(levelData, built, *managers, *hud, *ui);
    BuildingMenus::Build(built, *hud, *managers, *ui);
    MiniBots::Equip(built, *managers, *hud, *ui);
    // The camera rig, the sequences and the tutorial steps, last: their foci are objects of the level and HUD.
    SequenceStage::Build(SequenceStage::Load(DefaultSequenceFile()).value_or(gameplay::SequenceDesign{}), *managers,
                         *hud, built.spider.Get());
    // Has to stay behind the builders: a widget created after this call would not exist yet when
    // the layout is applied.
    InterfaceLayout::Apply();
}

}  // namespace game
