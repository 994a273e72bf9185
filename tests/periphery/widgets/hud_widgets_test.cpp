/*
 * Runs a button, a screen manager, a cursor and a chest widget on the fixture's engine. Objects
 * are created inside the callback handed to Build, and raw pointers to their components are kept
 * in locals for the steps that follow. The button, screen manager and chest are driven by direct
 * calls, while the cursor reacts to the input system and needs a frame to pass before its result
 * can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "periphery/widgets/chest_select.h"
#include "periphery/widgets/cursor_move.h"
#include "periphery/widgets/hud_base.h"
#include "periphery/widgets/hud_manager.h"
#include "periphery/widgets/ui_button.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class HudWidgets : public testsupport::GameFixture {};

TEST_F(HudWidgets, AButtonCallsItsActionsAndSqueezesWhilePressedAndAfterAClick) {
    gameplay::UIButton* button = nullptr;
    Build([&] {
        SceneObject* object = SceneObject::Create("Button");
        object->GetTransform().SetLocalScale({2, 2, 2});
        button = object->AddComponent<gameplay::UIButton>();
        button->scaleFx = true;
        button->scaleRatio = 0.9f;
    });
    std::vector<std::string> calls;
    button->OnMouseDown = [&](gameplay::UIButton& b) { calls.push_back("down " + b.Name()); };
    button->OnMouseUp = [&](gameplay::UIButton&) { calls.push_back("up"); };
    button->OnMouseClick = [&](gameplay::UIButton&) { calls.push_back("click"); };
    auto scale = [&] { return button->GetTransform().LocalScale(); };

    button->OnPointerDown();
    // The squeeze multiplies the scale the object was built with, so 2 * 0.9 gives 1.8 on each
    // axis; a ratio applied to a scale of 1 would give 0.9.
    EXPECT_EQ(scale(), Vector3(1.8f, 1.8f, 1.8f));
    button->OnPointerUp();
    EXPECT_EQ(scale(), Vector3(2, 2, 2));
    // A click squeezes on its own, with no press before it, and nothing here releases it: the
    // button is still at 1.8 when it is disabled below.
    button->OnPointerClick();
    EXPECT_EQ(scale(), Vector3(1.8f, 1.8f, 1.8f));
    EXPECT_EQ(calls, (std::vector<std::string>{"down Button", "up", "click"}));

    // Switching the component off and on has to bring back the built scale of 2, or a button
    // disabled in mid-squeeze would stay small.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(scale(), Vector3(2, 2, 2));
    // A button that is not interactable ignores the press altogether: no squeeze, and the call
    // list stays at its three entries.
    button->interactable = false;
    button->OnPointerDown();
    EXPECT_EQ(scale(), Vector3(2, 2, 2));
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(HudWidgets, TheHudManagerOpensAndClosesEveryScreenOfAnIdAndReportsTheGameState) {
    gameplay::HudManager* hud = nullptr;
    std::vector<gameplay::HudBase*> screens;
    gameplay::GameManager* game = nullptr;
    Build([&] {
        game = SceneObject::Create("GameManager")->AddComponent<gameplay::GameManager>();
        hud = SceneObject::Create("Hud")->AddComponent<gameplay::HudManager>();
        // Shop appears twice, at positions 0 and 2, so that one id has to reach more than one
        // screen.
        for (gameplay::eScreens id : {gameplay::eScreens::Shop, gameplay::eScreens::Popup, gameplay::eScreens::Shop}) {
            SceneObject* object = SceneObject::Create("Screen" + std::to_string(screens.size()));
            object->SetActive(false);
            screens.push_back(object->AddComponent<gameplay::HudBase>());
            screens.back()->Screen = id;
            hud->m_Screens.push_back(screens.back());
        }
    });
    EXPECT_EQ(gameplay::HudManager::Instance(), hud);
    auto shown = [&] {
        std::string marks;
        for (const auto* screen : screens) marks += screen->Owner()->ActiveSelf() ? 'o' : '-';
        return marks;
    };
    hud->OpenScreen(gameplay::eScreens::Shop);
    EXPECT_EQ(shown(), "o-o");
    hud->OpenScreen(gameplay::eScreens::Popup);
    // Closing by id must hide screens 0 and 2 and leave the Popup screen at position 1 open.
    hud->CloseScreen(gameplay::eScreens::Shop);
    EXPECT_EQ(shown(), "-o-");
    game->SetGameState(gameplay::GameStates::Playing);
    EXPECT_EQ(hud->GameState(), gameplay::GameStates::Playing);
}

TEST_F(HudWidgets, TheCursorFollowsThePointerTiltsWhilePressedAndRecoloursWithSpace) {
    auto& input = Eng().AddSystem(std::make_unique<engine::InputSystem>());
    gameplay::CursorMove* cursor = nullptr;
    const engine::Color normal(1, 1, 1, 1), highlighted(1, 0, 0, 1);
    Build([&] {
        SceneObject* object = SceneObject::Create("Cursor");
        object->AddComponent<engine::Image>();
        cursor = object->AddComponent<gameplay::CursorMove>();
        cursor->x = 10;
        cursor->y = 20;
        cursor->c = {normal, highlighted};
    });
    input.MovePointer({100, 200});
    Frames(1);
    // The offsets work in opposite directions: x is added (100 + 10 = 110) and y is subtracted
    // (200 - 20 = 180).
    EXPECT_EQ(cursor->GetTransform().Position(), Vector3(110, 180, 0));
    EXPECT_FLOAT_EQ(cursor->GetTransform().EulerAngles().z, 0.0f);
    EXPECT_EQ(cursor->GetComponent<engine::Image>()->GetColor(), normal);

    input.SetPointerHeld(true);
    input.PressKey(engine::KeyCode::Space);
    Frames(1);
    EXPECT_NEAR(cursor->GetTransform().EulerAngles().z, 40.0f, 1e-3f);
    // The second entry of c is the colour while Space is pressed, the first the colour otherwise,
    // so their order matters.
    EXPECT_EQ(cursor->GetComponent<engine::Image>()->GetColor(), highlighted);
}

TEST_F(HudWidgets, ChoosingAChestHidesItsImageAndShowsItOpenWithItsParticles) {
    gameplay::ChestSelect* chest = nullptr;
    Build([&] {
        SceneObject* object = SceneObject::Create("Chest");
        object->AddComponent<engine::Image>();
        chest = object->AddComponent<gameplay::ChestSelect>();
        chest->open = SceneObject::Create("Open", object);
        chest->parti = SceneObject::Create("Particles", object);
        chest->open->SetActive(false);
        chest->parti->SetActive(false);
    });
    chest->Chest();
    // The flag checked is the Image's own. The open chest and the particles are children of this
    // object, so deactivating the whole object would hide them too.
    EXPECT_FALSE(chest->GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(chest->open->ActiveSelf());
    EXPECT_TRUE(chest->parti->ActiveSelf());
}

}  // namespace
