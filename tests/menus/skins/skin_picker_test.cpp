/*
 * Wires a skin screen by hand and checks what taps, unlocking and closing do to it. A test calls
 * BuildPicker first, because that fills the pointers the helpers use. A tap goes through the click
 * dispatcher to a profile's button, and its effect is read back from the player skin, the saved
 * currentSkin, the tick marks and the main icon. The punch and the fade take time, so the tests
 * run frames of a chosen length and look at the state in between.
 */
#include "menus/skins/profile_selection_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/player/player_skin.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "menus/interface/ui_manager.h"
#include "menus/skins/profile_selection.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;
using engine::SceneObject;

namespace {

// Three skins, the picker with one button per skin; skin 2 is unlocked before the start, skin 1 stays locked.
class SkinPicker : public testsupport::GameFixture {
protected:
    void BuildPicker() {
        Prefs().SetInt("SpiderUnlocked2", 1);
        Build([this] {
            ui = SceneObject::Create("UI")->AddComponent<UIManager>();
            skins = SceneObject::Create("Spider")->AddComponent<PlayerSkin>();
            skins->skins.resize(3);
            for (int i = 0; i < 3; ++i) {
                skins->skins[i].skinIndex = i;
                skins->skins[i].skinSprite = "Skin" + std::to_string(i);
            }
            screen = SceneObject::Create("SpiderScreen", SceneObject::Create("SpiderCanvas"));
            // Kept inactive while its parts are wired; ActivateSpiderScreen shows it at the end of
            // BuildPicker, when the panel has its buttons and profiles.
            screen->SetActive(false);
            panel = screen->AddComponent<ProfileSelectionPanel>();
            panel->m_MainCanvasGroup = screen->AddComponent<engine::CanvasGroup>();
            panel->m_MainProfileIcon = SceneObject::Create("MainIcon", screen)->AddComponent<engine::Image>();
            panel->m_CloseButton = SceneObject::Create("Close", screen)->AddComponent<engine::Button>();
            for (int i = 0; i < 3; ++i) {
                SceneObject* object = SceneObject::Create("Profile" + std::to_string(i), screen);
                object->AddComponent<engine::CanvasGroup>();
                auto* profile = object->AddComponent<ProfileSelection>();
                profile->m_IconButton = SceneObject::Create("Button", object)->AddComponent<engine::Button>();
                // The background is the button's own object, so the punch test reads the button's
                // scale through it.
                profile->m_ProfileBg = profile->m_IconButton.Get()->Owner();
                profile->m_ProfileIcon = SceneObject::Create("Icon", object)->AddComponent<engine::Image>();
                profile->m_TickMark = SceneObject::Create("Tick", object);
                profile->m_Lock = SceneObject::Create("Lock", object);
                profiles[i] = profile;
                // The panel's list and the profiles array are filled in the same order as the
                // skins, so index k means skin k in the helpers.
                panel->m_AllProfiles.push_back(profile);
            }
            ui->SpiderScreen = screen;
        });
        Frames(1);
        ui->ActivateSpiderScreen(true);
    }
    // False when the dispatcher did not deliver the click, as for a locked skin.
    bool Tap(int k) { return engine::ClickDispatcher::Click(*profiles[k]->m_IconButton.Get()); }
    bool Ticked(int k) const { return profiles[k]->m_TickMark.Get()->ActiveSelf(); }
    bool Locked(int k) const { return profiles[k]->m_Lock.Get()->ActiveSelf(); }

    UIManager* ui = nullptr;
    PlayerSkin* skins = nullptr;
    SceneObject* screen = nullptr;
    ProfileSelectionPanel* panel = nullptr;
    ProfileSelection* profiles[3] = {};
};

TEST_F(SkinPicker, ALockedSkinShowsItsLockAndIgnoresTaps) {
    BuildPicker();
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(Tap(1));
    // Calls the handler directly, past the button that refused the tap. The handler has to respect
    // the lock too, so the saved skin stays 0.
    profiles[1]->onClick();
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 0);
    EXPECT_TRUE(Ticked(0));
    // Unlocked elsewhere: the next redraw lets it be chosen.
    skins->skins[1].SetUnlock(true);
    // SetUnlock changes the skin's state; this call redraws the panel so that the lock goes and
    // the button accepts taps.
    panel->initialize();
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Tap(1));
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 1);
}

TEST_F(SkinPicker, TappingAnUnlockedSkinWearsItAndRedrawsThePanel) {
    BuildPicker();
    EXPECT_EQ(panel->m_MainProfileIcon.Get()->Sprite(), "Skin0");
    ASSERT_TRUE(Tap(2));
    EXPECT_EQ(skins->currentSkin, 2);
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 2);
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(Ticked(2));
    EXPECT_EQ(panel->m_MainProfileIcon.Get()->Sprite(), "Skin2");
    // The worn skin again: applied again, nothing else moves but the punch, which swings the button out and
    // back past its size, smaller each time, and ends at its size.
    ASSERT_TRUE(Tap(2));
    EXPECT_TRUE(Ticked(2));
    float highest = 1;
    float lowest = 1;
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty short frames cover 0.1 seconds. Sampling the scale after each one catches both
        // ends of the swing, which a single long frame could step over.
        Frames(1, 0.005);
        const float scale = profiles[2]->m_ProfileBg.Get()->GetTransform().LocalScale().x;
        highest = std::max(highest, scale);
        lowest = std::min(lowest, scale);
    }
    EXPECT_GT(highest, 1.05f);
    // The swing may go at most a tenth beyond the button's size.
    EXPECT_LE(highest, 1.1f);
    EXPECT_LT(lowest, 0.93f);  // elasticity 1: as far back as out, less the decay
    // Adds 0.4 seconds, by which time the punch must be over and the scale exactly 1, with no
    // remainder left to build up over repeated taps.
    Frames(20, 0.02);
    EXPECT_EQ(profiles[2]->m_ProfileBg.Get()->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(SkinPicker, ClosingFadesThePanelOutThenClosesTheScreen) {
    BuildPicker();
    // 30 frames of 0.02 seconds, 0.6 in all, let the opening fade reach full alpha before the
    // close starts.
    Frames(30, 0.02);
    EXPECT_FLOAT_EQ(panel->m_MainCanvasGroup.Get()->Alpha(), 1);
    ASSERT_TRUE(engine::ClickDispatcher::Click(*panel->m_CloseButton.Get()));
    // Input is cut off as soon as the close is pressed, while the screen itself stays active until
    // the fade has finished.
    EXPECT_FALSE(panel->m_MainCanvasGroup.Get()->Interactable());
    EXPECT_TRUE(screen->ActiveSelf());
    Frames(30, 0.02);
    EXPECT_FALSE(screen->ActiveSelf());
    // Reopened: buttons answer again.
    ui->ActivateSpiderScreen(true);
    // Succeeds only if reopening undoes the interaction block that closing put on the canvas
    // group.
    EXPECT_TRUE(Tap(2));
}

}  // namespace
