/*
 * Builds small scenes by hand, writes them out as a JSON snapshot and compares the result with
 * what the scene held. The first test covers the object list, the spider, the creatures and the
 * layout of the text, with hidden and pooled objects among them. The second covers the cases with
 * nothing to write: a scene without a spider, and a path that cannot be created.
 */
#include "game/scene_snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;

using SceneSnapshotTest = testsupport::GameFixture;

// A file that cannot be opened gives an empty string, which the checks on the text then report.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(SceneSnapshotTest, WritesObjectsSpiderAndCreaturesOfASmallScene) {
    Build([] {
        SceneObject* root = SceneObject::Create("Root");
        root->GetTransform().SetPosition(Vector3(1, 2, 3));
        // Inactive objects stay in the object list with active set to false. The position written
        // is the world one: (1, 2, 3) plus the local (0, 1, 0) gives (1, 3, 3).
        SceneObject* hidden = SceneObject::Create("Hidden", root);
        hidden->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
        hidden->SetActive(false);

        SceneObject* spider = SceneObject::Create("Spider");
        spider->SetTag("Player");
        spider->GetTransform().SetPosition(Vector3(0.5f, -0.77f, 2));
        auto* state = spider->AddComponent<PlayerStates>();
        state->currentHealth = 80;
        state->currentCargo = 2;

        // Created after the spider but listed before it, because the snapshot writes a root's
        // children before it goes on to the next root.
        SceneObject* creature = SceneObject::Create("Creature", root);
        // Chosen so that the world position is (1 - 1, 2 - 2.77, 3 + 0), or (0, -0.77, 3). The
        // height is a float that does not come out exact, which tests how numbers are written.
        creature->GetTransform().SetLocalPosition(Vector3(-1, -2.77f, 0));
        auto* controller = creature->AddComponent<EnemyController>();
        controller->currentState = eEnnemy::EnemyState::Escaping;
        controller->currentHealth = 12.5f;
        // A pooled creature is left out of the creatures.
        SceneObject* pooled = SceneObject::Create("Pooled");
        pooled->AddComponent<EnemyController>();
        pooled->SetActive(false);
    });

    // The "dumps" folder is not made by the test, so writing must create it.
    const std::filesystem::path file = DataPath() / "dumps" / "scene.json";
    engine::LogCapture capture;
    ASSERT_TRUE(SceneSnapshot::WriteTo(file));
    EXPECT_TRUE(capture->Messages(engine::LogLevel::Error).empty());

    const std::string text = ReadAll(file);
    // Fixes the layout as well as the content: an indent of four spaces, the objects first and a
    // line break at the end.
    EXPECT_EQ(text.rfind("{\n    \"objects\": [\n", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("}\n"));
    const auto position = [](double x, double y, double z) { return engine::Json{{"x", x}, {"y", y}, {"z", z}}; };
    const engine::Json expected = {
        {"objects",
         {
             {{"path", "Root"}, {"active", true}, {"position", position(1, 2, 3)}},
             {{"path", "Root/Hidden"}, {"active", false}, {"position", position(1, 3, 3)}},
             {{"path", "Root/Creature"}, {"active", true}, {"position", position(0, -0.77, 3)}},
             {{"path", "Spider"}, {"active", true}, {"position", position(0.5, -0.77, 2)}},
             {{"path", "Pooled"}, {"active", false}, {"position", position(0, 0, 0)}},
         }},
        {"spider", {{"position", position(0.5, -0.77, 2)}, {"grounded", nullptr}, {"health", 80}, {"cargo", 2}}},
        {"creatures", {{{"path", "Root/Creature"}, {"state", "Escaping"}, {"health", 12.5}}}},
        {"powerUps", nullptr},
    };
    // Numbers are written in their shortest form: -0.77, not -0.7699999809265137.
    EXPECT_NE(text.find("\"y\": -0.77,\n"), std::string::npos) << text;
    // The expected value goes through text and back as well, so both sides hold their numbers in
    // the form the parser gives them.
    EXPECT_EQ(*engine::ParseJson(text), engine::ParseJson(engine::DumpJsonPretty(expected)).value()) << text;
}

TEST_F(SceneSnapshotTest, SceneWithoutASpiderWritesNullAndABadPathIsReported) {
    Build([] { SceneObject::Create("Floor"); });
    const engine::Json snapshot = SceneSnapshot::Capture();
    // A missing spider is null, while missing creatures are an empty array, so a reader can always
    // loop over them.
    EXPECT_TRUE(snapshot["spider"].is_null());
    EXPECT_EQ(snapshot["creatures"], engine::Json::array());

    // A plain file in the place of the parent folder makes the write fail, which must return false
    // and log an error.
    std::ofstream(DataPath() / "plain-file") << "x";
    engine::LogCapture capture;
    EXPECT_FALSE(SceneSnapshot::WriteTo(DataPath() / "plain-file" / "scene.json"));
    EXPECT_FALSE(capture->Messages(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game
