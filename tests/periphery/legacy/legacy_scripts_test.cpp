/*
 * Small older components are run in scenes built by the shared fixture, and their effects are read
 * from fields, stored preferences, files on disk and the captured log. Preferences, assets and the
 * save folder are reached through the same engine objects the components use, so a test can
 * prepare input before a component wakes and inspect what it left behind. Log captures start where
 * the counting should start; moving one changes which messages are included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "periphery/legacy/analytics_demo.h"
#include "periphery/legacy/background_generator.h"
#include "periphery/legacy/crash_report_init.h"
#include "periphery/legacy/debug_manager.h"
#include "periphery/legacy/formation_base.h"
#include "periphery/legacy/game_config.h"
#include "periphery/legacy/input_manager.h"
#include "periphery/legacy/io_manager.h"
#include "periphery/legacy/level_setter.h"
#include "periphery/legacy/record_envelope.h"
#include "periphery/legacy/resources_manager_old.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/math/perlin_noise.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

using engine::SceneObject;
using engine::Vector3;

namespace {

// A sample record for the save tests. The two functions below are found by argument-dependent
// lookup, so they must stay in the same namespace as the type.
struct Progress {
    int stage = 0;
    std::string name;
    float best = 0;
};
// The keys written here must match those read in from_json, or a saved record could not be loaded.
void to_json(engine::Json& json, const Progress& p) {
    json = engine::Json{{"stage", p.stage}, {"name", p.name}, {"best", p.best}};
}
// Fields are filled in this order, and a missing key or a value of the wrong type throws, leaving
// the later fields untouched.
void from_json(const engine::Json& json, Progress& p) {
    json.at("stage").get_to(p.stage);
    json.at("name").get_to(p.name);
    json.at("best").get_to(p.best);
}

using LegacyScripts = testsupport::GameFixture;

TEST_F(LegacyScripts, ThePointerDragDecaysWhileTheFrameMovementIsKeptUntilRelease) {
    engine::InputSystem& input = Eng().AddSystem(std::make_unique<engine::InputSystem>());
    InputManager* manager = nullptr;
    Build([&] { manager = SceneObject::Create("Input")->AddComponent<InputManager>(); });
    input.PressPointer({100, 200});
    Frames(1);
    EXPECT_TRUE(InputManager::IsInputDown());
    EXPECT_EQ(manager->m_InputDownPosition, (Vector3{100, 200, 0}));
    input.MovePointer({130, 200});
    Frames(1);
    // The movement of 30 is added to the drag and the sum then decays by a tenth in the same
    // frame: 30 * 0.9 = 27.
    EXPECT_NEAR(manager->m_Drag.x, 27.0f, 1e-4f);
    EXPECT_NEAR(manager->m_DeltaDrag.x, 30.0f, 1e-4f);
    EXPECT_NEAR(manager->m_DampedDrag.x, 27.0f, 1e-4f);
    // The ratio is taken from the frame's undamped movement against 80% of the screen width: 30 /
    // 864, about 0.035.
    EXPECT_NEAR(manager->RatioDrag().x, 30.0f / (1080 * 0.8f), 1e-6f);
    manager->m_Sensitivity = 2;
    // Sensitivity is applied by the accessor, giving 30 * 2, and does not alter the stored
    // movement.
    EXPECT_NEAR(manager->DeltaDrag().x, 60.0f, 1e-4f);
    input.ReleasePointer();
    Frames(1);
    EXPECT_FALSE(InputManager::IsInputDown());
    // Release clears the frame movement at once, while the accumulated drag goes on fading: 27 *
    // 0.9 = 24.3.
    EXPECT_EQ(manager->m_DeltaDrag, (Vector3{0, 0, 0}));
    EXPECT_NEAR(manager->m_Drag.x, 27.0f * 0.9f, 1e-4f);
}

TEST_F(LegacyScripts, RecordsRoundTripThroughTheirFolderAndBadNamesOrFilesChangeNothing) {
    IOManager* io = nullptr;
    Build([&] { io = SceneObject::Create("IO")->AddComponent<IOManager>(); });
    // The folder does not exist until the first Save creates it.
    EXPECT_FALSE(io->IsSaveDirectory());
    io->Save("progress", Progress{3, "web", 1.5f});
    EXPECT_TRUE(io->IsSaveDirectory());

    Progress loaded;
    io->Load("progress", loaded);
    EXPECT_EQ(loaded.stage, 3);
    EXPECT_EQ(loaded.name, "web");
    EXPECT_EQ(loaded.best, 1.5f);

    // Only the fields of the file are overwritten.
    engine::FileStore files(IOManager::Folder());
    files.WriteTextAtomic("partial", RecordEnvelope::Seal(R"({"stage":9})"));
    io->Load("partial", loaded);
    EXPECT_EQ(loaded.stage, 9);
    EXPECT_EQ(loaded.name, "web");

    engine::LogCapture log;
    // Only the first 12 characters of the sealed text are kept, so the envelope can no longer be
    // opened.
    files.WriteTextAtomic("damaged", RecordEnvelope::Seal(R"({"stage":9})").substr(0, 12));
    io->Load("damaged", loaded);
    // This envelope is intact, but its stage is a string where a number is read, so the failure
    // comes from the conversion.
    files.WriteTextAtomic("misfit", RecordEnvelope::Seal(R"({"stage":"nine"})"));
    io->Load("misfit", loaded);
    // A name that would lead out of the folder is refused with an error, not treated as a missing
    // save.
    io->Load("../outside", loaded);
    EXPECT_EQ(loaded.stage, 9);
    EXPECT_EQ(log->Messages(engine::LogLevel::Error).size(), 3u);

    // The first call removes the file. The second call and the Load after it each find nothing,
    // which accounts for the two equal warnings.
    io->Delete("progress");
    io->Delete("progress");
    io->Load("progress", loaded);
    EXPECT_EQ(log->Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Le nom de sauvegarde n'existe pas", "Le nom de sauvegarde n'existe pas"}));
}

TEST_F(LegacyScripts, TheOldCurrencyStoreKeepsKeysAndTextsAndSendsExperienceOn) {
    ResourcesManagerOld* store = nullptr;
    engine::Text* meatText = nullptr;
    // Set before the build so that the store finds an existing amount when it starts.
    Prefs().SetInt("Meat", 1200);
    Build([&] {
        store = SceneObject::Create("Resources")->AddComponent<ResourcesManagerOld>();
        meatText = SceneObject::Create("MeatText")->AddComponent<engine::Text>();
        store->meat.associatedTexts.emplace_back(meatText);
    });
    Frames(1);
    EXPECT_EQ(meatText->GetText(), UIManager::ConvertValue(1200, "F2", "F0"));

    store->AddResources(ResourcesManagerOld::ResourceType::Meat, 300);
    EXPECT_EQ(Prefs().GetInt("Meat"), 1500);
    // The new amount is saved as part of the call, so nothing is left waiting to be written.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_EQ(meatText->GetText(), UIManager::ConvertValue(1500, "F2", "F0"));
    store->RemoveResources(ResourcesManagerOld::ResourceType::Meat, 2000);  // not enough: nothing
    EXPECT_EQ(store->AvailableAmount(ResourcesManagerOld::ResourceType::Meat), 1500);
    EXPECT_EQ(store->MissingRessources(ResourcesManagerOld::ResourceType::Meat, 2000), 500);
    // Having exactly the amount asked for is enough, and a demand of zero is met by an empty
    // balance.
    EXPECT_TRUE(store->CheckMultipleRessourcesAvailable(
        {{ResourcesManagerOld::ResourceType::Meat, 1500}, {ResourcesManagerOld::ResourceType::Gems, 0}}));

    // A value outside the enumeration is credited to Gems, which is why that key then holds 5.
    const auto unknown = static_cast<ResourcesManagerOld::ResourceType>(42);
    store->AddResources(unknown, 5);
    EXPECT_EQ(Prefs().GetInt("Gems"), 5);
    // 5 + 2147483647 does not fit in an int; the balance stops at the maximum instead of wrapping
    // round to a negative number.
    store->AddResources(ResourcesManagerOld::ResourceType::Gems, 2147483647);
    EXPECT_EQ(Prefs().GetInt("Gems"), 2147483647);

    engine::LogCapture log;
    store->AddResources(ResourcesManagerOld::ResourceType::Xp, 10);  // to the level manager, never stored
    EXPECT_FALSE(Prefs().HasKey("Xp"));
    // No LevelManager is in this scene, so the forwarded experience ends in a log message.
    EXPECT_TRUE(log->Contains("LevelManager is NULL"));
}

TEST_F(LegacyScripts, TheAnalyticsDemoCountsWonLevels) {
    AnalyticsDemo* demo = nullptr;
    engine::Text* label = nullptr;
    Build([&] {
        demo = SceneObject::Create("Demo")->AddComponent<AnalyticsDemo>();
        label = SceneObject::Create("LevelText")->AddComponent<engine::Text>();
        demo->LevelText = label;
        // Each name is paired with the address of the field it fills, so one loop body creates and
        // assigns all three buttons.
        for (auto [name, slot] : {std::pair{"Start", &demo->StartButton}, std::pair{"Win", &demo->WinButton},
                                  std::pair{"Fail", &demo->FailButton}}) {
            SceneObject* button = SceneObject::Create(name);
            button->AddComponent<engine::Button>();
            *slot = button;
        }
    });
    auto click = [](const engine::Ref<SceneObject>& button) {
        engine::ClickDispatcher::Click(*button->GetComponent<engine::Button>());
    };
    // The first frame gives a player without a stored level the number 1 and writes it to the
    // label.
    Frames(1);
    EXPECT_EQ(Prefs().GetInt("level"), 1);
    EXPECT_EQ(label->GetText(), "Level 1");
    engine::LogCapture log;
    click(demo->StartButton);
    click(demo->FailButton);
    // Starting and failing leave the level alone; only the win moves both the stored number and
    // the label on to 2.
    EXPECT_EQ(label->GetText(), "Level 1");
    click(demo->WinButton);
    EXPECT_EQ(Prefs().GetInt("level"), 2);
    EXPECT_EQ(label->GetText(), "Level 2");
    EXPECT_TRUE(log->ContainsPrefix("Fail! Level : "));
    EXPECT_TRUE(log->ContainsPrefix("Win! Level : "));
}

TEST_F(LegacyScripts, TheQuietScriptsRunInASceneAndTheCrashReporterOutlivesIt) {
    FormationBase* formation = nullptr;
    // Held outside the callback, because the object is looked at again after its scene has been
    // replaced.
    engine::Ref<SceneObject> reporter;
    Build([&] {
        formation = SceneObject::Create("Formation")->AddComponent<FormationBase>();
        SceneObject::Create("Background")->AddComponent<BackgroundGenerator>();
        SceneObject::Create("Debug")->AddComponent<DebugManager>();
        reporter = SceneObject::Create("Crash")->AddComponent<CrashReportInit>()->Owner();
    });
    Frames(2);
    EXPECT_EQ(formation->Spread, 1.0f);
    // A fractional factor puts the samples at 0.74 and 1.85. Gradient noise takes the same value
    // at every whole-number point, so a factor of 1 could not tell the coordinates apart.
    formation->_noise = 0.37f;
    const float n = engine::mathf::PerlinNoise(2 * 0.37f, 5 * 0.37f);
    // x and z of the position choose the sample and the 9 in y has no influence; the one result is
    // used on both horizontal axes.
    EXPECT_EQ(formation->GetNoise({2, 9, 5}), (Vector3{n, 0, n}));
    EXPECT_NE(DebugManager::InstanceOrNull(), nullptr);

    // Replaces the scene with an empty one. A reporter that belonged to the old scene would be
    // gone after this.
    Build([] {}, 1);
    Frames(1);
    EXPECT_NE(reporter.Get(), nullptr);

    auto setter = std::make_shared<LevelSetter>();
    setter->BlockReferences[eBlocks::Hill] = "HillBlock";
    // The asset must be registered before Instance() is asked for it.
    Eng().Assets().Add<LevelSetter>("LevelSetter", setter);
    Eng().Assets().Add<GameConfig>("GameConfig", std::make_shared<GameConfig>());
    EXPECT_EQ(LevelSetter::Instance()->BlockReferences.at(eBlocks::Hill), "HillBlock");
    // The block references are stored as two lists and rebuilt from them.
    setter->BlockReferences.OnBeforeSerialize();
    EXPECT_EQ(setter->BlockReferences.keyData, std::vector<eBlocks>{eBlocks::Hill});
    EXPECT_EQ(setter->BlockReferences.valueData, std::vector<std::string>{"HillBlock"});
    // Only the list is changed, so the new name can appear in the map only if the map is really
    // rebuilt from the lists, which pair keys and values by index.
    setter->BlockReferences.valueData = {"SteepHill"};
    setter->BlockReferences.OnAfterDeserialize();
    EXPECT_EQ(setter->BlockReferences.at(eBlocks::Hill), "SteepHill");
    EXPECT_NE(GameConfig::Instance(), nullptr);
}

}  // namespace
