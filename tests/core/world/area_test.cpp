/*
 * Drives an area from locked to open and checks what the player, the managers and the tutorial see
 * on the way. A fixture builds the managers with a fixed map, a one-step gate chain and hand-made
 * areas, then the tests call UnlockArea or grant experience and step frames. The unlock walks the
 * gates one at a time: a gate's sequence must be dismissed with the continue button before the
 * next gate opens. Saved preferences and design events are checked for single reporting, and the
 * arrow's on-screen rule is tested on its own without a scene.
 */
#include "core/world/area.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "core/flow/game_manager.h"
#include "core/world/areas_manager.h"
#include "core/world/arrow.h"
#include "engine/core/scene_query.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/creature_templates.h"
#include "core/quests/quest_manager.h"
#include "core/sequences/sequence_manager.h"
#include "tests/support/economy_scene.h"

using namespace gameplay;
using engine::SceneObject;
using engine::Vector3;
using AreaType = AreasManager::AreaType;

namespace {

// Non-zero on purpose: a gate that has not moved reads 1, which cannot be confused with the
// default local height of 0.
constexpr float kGateRest = 1.0f;

// Holds the scene parts that the tests share. BuildAreas must run before the helpers that read the
// gate chain, because sequences stays null until then. gateSequences adds up over the whole test
// and is not reset by a second BuildAreas.
class AreaScene : public economytest::EconomyScene {
protected:
    // Spawners name their creature by template, so the templates are registered in the
    // constructor, before a test body can build an area.
    AreaScene() { game::RegisterCreatureTemplates(Eng().Templates()); }

    // The map: area1 (experience), area2 at level 3, area3 unlocked, area4 at level 12.
    static std::shared_ptr<GameData> Map() {
        auto game = std::make_shared<GameData>();
        game->levels = {{10}, {30}, {60}};
        game->areas = {{AreaType::areaFTUE, false, 0},
                       {AreaType::area1, true, 0},
                       {AreaType::area2, true, 3},
                       {AreaType::area3, false, 0},
                       {AreaType::area4, true, 12}};
        return game;
    }

    // An area with `gateCount` gates (a mesh at local height kGateRest carrying its obstacle, and a text) and
    // one spawner of two creatures that waits for the area.
    Area* AddArea(AreaType type, int gateCount) {
        SceneObject* root = SceneObject::Create(std::string(EnumName(type)));
        auto* area = root->AddComponent<Area>();
        area->areatype = type;
        SceneObject* zone = SceneObject::Create("Spawner", root);
        zone->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 4});
        auto* spawner = zone->AddComponent<Spawner>();
        spawner->spawnerData.spawnerProperty = {2, 10, false, false, false};
        // The prefab is a key into the template registry filled by the constructor, not an object.
        spawner->spawnerData.enemyPrefab = std::string(game::kPassiveCreatureTemplate);
        spawner->spawnerData.enemyProperties = std::make_shared<eEnnemy::EnemyPropertys>();
        for (int i = 0; i < gateCount; ++i) {
            SceneObject* gate = SceneObject::Create("Gate" + std::to_string(i), root);
            // The mesh hangs below a gate object of its own, so sinking the mesh changes its local
            // height while the gate object, which the sequence focuses on, stays in place.
            SceneObject* mesh = SceneObject::Create("GateMesh", gate);
            mesh->GetTransform().SetLocalPosition({0, kGateRest, 0});
            mesh->AddComponent<engine::NavMeshObstacle>();
            auto* text = SceneObject::Create("GateText", gate)->AddComponent<engine::Text>();
            area->gates.push_back({mesh, text});
        }
        return area;
    }

    void BuildAreas(std::function<void()> areas) {
        // The callback creates the sequence manager and its chain first and the areas last, so the
        // "Unlock Area" chain is there when the areas come up. Pointers that a test fills inside
        // its areas callback are valid once this call returns.
        m = BuildManagers(
            [&] {
                sequences = SceneObject::Create("SequenceManager")->AddComponent<SequenceManager>();
                SceneObject* panel = SceneObject::Create("Panel");
                sequences->sequencerPanel = panel->AddComponent<engine::CanvasGroup>();
                sequences->UIText = SceneObject::Create("Caption", panel)->AddComponent<engine::Text>();
                sequences->continueButton = SceneObject::Create("Continue", panel)->AddComponent<engine::Button>();
                // The gate chain: one step that waits for the continue button, counted as it starts.
                SequenceChain chain;
                chain.ChainName = "Unlock Area";
                Sequence step;
                // Without the button wait the step could end by itself, and the tests could not
                // hold the unlock between two gates.
                step.ContinueWithButton = true;
                step.OnStartSequence = [this] { ++gateSequences; };
                chain.Sequences->push_back(step);
                sequences->Chains.push_back(chain);
                areas();
            },
            Map(), false);
    }

    // Matches on the grandparent: a creature sits under its spawner's zone and the zone sits under
    // the area root. A creature parented elsewhere is not counted, which keeps the totals of
    // several areas apart.
    std::size_t CreaturesOf(const Area& area) const {
        std::size_t count = 0;
        for (const EnemyController* creature : engine::FindObjectsOfType<EnemyController>())
            count += creature->GetTransform().Parent()->Parent() == &area.GetTransform();
        return count;
    }

    // The focus and caption the gate chain was last asked to show.
    const engine::SceneObject* GateFocus() const { return sequences->Chains[0].Sequences->at(0).focusTarget.Get(); }
    // Reads the step at index 0 of chain 0, which is the one BuildAreas pushed; another chain put
    // before it would break this and GateFocus.
    std::string GateCaption() const { return sequences->Chains[0].Sequences->at(0).UiText; }
    // Presses the continue button of the gate step on screen and lets the chain end.
    void Continue() {
        engine::ClickDispatcher::Click(*sequences->continueButton.Get());
        Frames(3);
    }

    Managers m;
    SequenceManager* sequences = nullptr;
    int gateSequences = 0;
};

// Covers the three kinds of entry in the map: area1 asks for experience, area4 for level 12, and
// area3 is open from the start, so its mesh and text are both switched off.
TEST_F(AreaScene, GatesOfALockedAreaTellWhatOpensItAndAnOpenAreaHasNone) {
    Area* area1 = nullptr;
    Area* area3 = nullptr;
    Area* area4 = nullptr;
    BuildAreas([&] {
        area1 = AddArea(AreaType::area1, 2);
        area3 = AddArea(AreaType::area3, 1);
        area4 = AddArea(AreaType::area4, 1);
    });
    EXPECT_EQ(area1->gates[0].gateText->GetText(), "");  // written 0.2 s after start
    // 13 frames at 60 per second are about 0.217 s, just past the 0.2 s delay of the gate texts.
    Frames(13);
    for (const Area::Gate& gate : area1->gates) EXPECT_EQ(gate.gateText->GetText(), "6 XP required to unlock");
    EXPECT_EQ(area4->gates[0].gateText->GetText(), "REQUIRED LEVEL 12");
    EXPECT_FALSE(area3->gates[0].gateMesh->ActiveSelf());
    EXPECT_FALSE(area3->gates[0].gateText->Owner()->ActiveSelf());
    EXPECT_TRUE(area4->gates[0].gateMesh->ActiveSelf());
    // Only the open area's spawner has filled its zone.
    EXPECT_EQ(CreaturesOf(*area1), 0u);
    EXPECT_EQ(CreaturesOf(*area3), 2u);
}

// Calls UnlockArea directly, so the level 3 requirement of area2 plays no part. Two gates are the
// least that can show the waiting between them.
TEST_F(AreaScene, UnlockingPlaysTheSequenceAtEachGateThenRunsTheTutorialStepOnce) {
    Area* area = nullptr;
    BuildAreas([&] { area = AddArea(AreaType::area2, 2); });
    Frames(13);
    ASSERT_EQ(CreaturesOf(*area), 0u);

    area->UnlockArea();
    // These checks run before a frame passes: the event, the saved flag, the creatures and the
    // quest report must be done inside UnlockArea itself, not after the gate animation.
    EXPECT_EQ(DesignEvents("Area Unlock:area2"), 1);
    EXPECT_EQ(Prefs().GetInt("area2isUnlocked"), 1);
    EXPECT_EQ(CreaturesOf(*area), 2u);  // the spawners are switched on
    EXPECT_EQ(QuestManager::Instance()->ReportCountOfKind(QuestsTypes::UnlockArea), 1);
    Frames(1);
    ASSERT_EQ(gateSequences, 1);
    // The focus is the gate object above the mesh, so the expected value is the mesh's parent.
    EXPECT_EQ(GateFocus(), &area->gates[0].gateMesh->GetTransform().Parent()->Owner());
    EXPECT_EQ(GateCaption(), "Level Up!New Area Unlocked!!");
    // The obstacle goes as the gate's own sequence starts, so the first passage is free for
    // navigation while the second is still blocked.
    EXPECT_FALSE(area->gates[0].gateMesh->GetComponent<engine::NavMeshObstacle>()->Enabled());
    EXPECT_TRUE(area->gates[1].gateMesh->GetComponent<engine::NavMeshObstacle>()->Enabled());

    // The first gate sinks while its sequence plays; the second waits for that sequence to end.
    Frames(90);
    EXPECT_FLOAT_EQ(area->gates[0].gateMesh->GetTransform().LocalPosition().y, Area::kGateSunkHeight);
    EXPECT_FALSE(area->gates[0].gateText->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(area->gates[1].gateMesh->GetTransform().LocalPosition().y, kGateRest);
    EXPECT_EQ(gateSequences, 1);
    // Either flag counts as an unlock in progress here; the test does not fix which one is set
    // between two gates.
    EXPECT_TRUE(m.areas->isAreaUnlockingSequence || area->IsUnlocking());

    // A second request while the unlock is under way changes nothing.
    area->UnlockArea();
    EXPECT_EQ(DesignEvents("Area Unlock:area2"), 1);

    Continue();
    // The count goes from 1 to 2 only after the button press, although 90 frames (1.5 s) had
    // passed before it.
    EXPECT_EQ(gateSequences, 2);
    EXPECT_EQ(GateFocus(), &area->gates[1].gateMesh->GetTransform().Parent()->Owner());
    Continue();  // the second gate's sequence ends too
    Frames(4);
    for (const Area::Gate& gate : area->gates) EXPECT_FALSE(gate.gateMesh->ActiveSelf());
    // The scene has no tutorial step to play, so the unlock ends at once.
    EXPECT_FALSE(area->IsUnlocking());
    EXPECT_FALSE(m.areas->isAreaUnlockingSequence);

    // The earlier repeat came during the unlock and this one comes after it, so a guard based on
    // IsUnlocking alone would not be enough: the event, report and sequence counts must stay at 1,
    // 1 and 2.
    area->UnlockArea();
    Frames(3);
    EXPECT_EQ(DesignEvents("Area Unlock:area2"), 1);
    EXPECT_EQ(QuestManager::Instance()->ReportCountOfKind(QuestsTypes::UnlockArea), 1);
    EXPECT_EQ(gateSequences, 2);
}

// Takes the path through the level manager instead of calling UnlockArea, and checks what follows
// from area1 being open: the respawn point and the arrow.
TEST_F(AreaScene, TheFirstAreaUnlocksThroughExperienceAndMovesTheRespawnPointToItsOwn) {
    Area* area = nullptr;
    Arrow* arrow = nullptr;
    SceneObject* base = nullptr;
    BuildAreas([&] {
        area = AddArea(AreaType::area1, 1);
        area->playerRespawnPos = SceneObject::Create("Respawn");
        area->playerRespawnPos->GetTransform().SetPosition({3, 0, 25});
        base = SceneObject::Create("Base");
        arrow = SceneObject::Create("Arrow")->AddComponent<Arrow>();
        arrow->mainZone = base;
    });
    EXPECT_EQ(arrow->target.Get(), nullptr);  // area1 is still locked
    // 6 is the amount that the gate text of area1 asks for with this same map. The event, respawn
    // point and arrow target are checked without a frame in between, so they must change within
    // this call.
    m.levels->IncreaseXP(6);
    EXPECT_EQ(DesignEvents("Area Unlock:area1"), 1);
    EXPECT_EQ(m.game->GetRespawnPosition(), Vector3(3, 0, 25));
    EXPECT_EQ(arrow->target.Get(), base);
    Frames(1);
    Continue();
    Frames(5);
    EXPECT_FALSE(m.areas->isAreaUnlockingSequence);
}

// Three areas start up in one scene, yet a single report is expected, so the report cannot be tied
// to an area's own start.
TEST_F(AreaScene, TheFirstLaunchIsReportedOnceWhateverTheNumberOfAreas) {
    BuildAreas([&] {
        AddArea(AreaType::area1, 1);
        AddArea(AreaType::area2, 1);
        AddArea(AreaType::area3, 1);
    });
    EXPECT_EQ(DesignEvents("Area Unlock:areaFTUE"), 1);
    EXPECT_EQ(Prefs().GetInt("Area_FTUE"), 1);
    // A second build stands for a later launch: the Area_FTUE preference is kept, so the count
    // stays at 1 instead of reaching 2.
    BuildAreas([&] { AddArea(AreaType::area1, 1); });
    EXPECT_EQ(DesignEvents("Area Unlock:areaFTUE"), 1);
}

TEST(ArrowView, TheTargetIsOnScreenInsideTheMarginsAndInFrontOfTheCamera) {
    struct Case {
        const char* name;
        Vector3 viewport;
        bool onScreen;
    };
    // With margins of 0.1 across and 0 up and down, x = -0.05 still passes and x = -0.15 fails,
    // while y = -0.01 already fails. The last case has a centred x and y, so its negative depth
    // alone must reject it.
    const std::vector<Case> cases = {
        {"centre", {0.5f, 0.5f, 10}, true},
        {"inside the left margin", {-0.05f, 0.5f, 10}, true},
        {"past the left margin", {-0.15f, 0.5f, 10}, false},
        {"below the bottom", {0.5f, -0.01f, 10}, false},
        {"behind the camera", {0.5f, 0.5f, -10}, false},
    };
    for (const Case& test : cases) EXPECT_EQ(Arrow::OnScreen(test.viewport, 0.1f, 0.0f), test.onScreen) << test.name;
}

}  // namespace
