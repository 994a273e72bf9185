// The camera rig: it follows its target, takes the preset of the game state (or of a custom camera state), zooms
// out further while the player steers, and shakes around its zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "core/sequences/camera_manager.h"
#include "tests/support/spider_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using gameplay::CameraData;
using gameplay::CameraManager;
using gameplay::CameraStates;
using gameplay::GameStates;
using gameplay::StateType;

// The three pose values land on different objects of the rig: the pitch on the rotator, the
// position on the hand, the zoom as local z on m_Zoom. The position is fixed at y = 1, so a test
// can check the hand without passing a value for it.
CameraData Preset(GameStates state, float pitch, float zoom, float seconds = 1) {
    CameraData data;
    data.stateType = StateType::GameState;
    data.gameState = state;
    data.Rotation = {pitch, 0, 0};
    data.Position = {0, 1, 0};
    data.ZoomValue = zoom;
    data.TweenDuration = seconds;
    return data;
}

// Reuses Preset and then switches stateType, so gameState still reads Idle here and cameraState is
// what tells two of these apart.
CameraData Custom(CameraStates state, float pitch) {
    CameraData data = Preset(GameStates::Idle, pitch, -3);
    data.stateType = StateType::CustomState;
    data.cameraState = state;
    return data;
}

class CameraRig : public spidertest::SpiderFixture {
protected:
    // The objects are nested holder, rotator, hand, zoom, with both cameras under the last, so
    // each part of the pose can be read back as a local value of one object. An empty preset list
    // leaves the following, the steering zoom and the shake to be looked at without a preset move.
    void BuildRig(std::vector<CameraData> presets, GameStates initial = GameStates::Playing) {
        Build([this, presets, initial] {
            game = AddGameManager();
            game->initGameState = initial;
            stick = AddJoystick();
            target = SceneObject::Create("Target");
            SceneObject* holder = SceneObject::Create("Rig");
            SceneObject* rotator = SceneObject::Create("Rotator", holder);
            SceneObject* hand = SceneObject::Create("Hand", rotator);
            SceneObject* zoom = SceneObject::Create("Zoom", hand);
            rig = SceneObject::Create("CameraManager")->AddComponent<CameraManager>();
            rig->m_Holder = holder;
            rig->m_Rotator = rotator;
            rig->m_Hand = hand;
            rig->m_Zoom = zoom;
            rig->GameCamera = SceneObject::Create("GameCamera", zoom);
            rig->CanvasCamera = SceneObject::Create("CanvasCamera", zoom);
            rig->CameraPositions = presets;
            rig->Target = target;
            // Given as a positive distance: with the stick at rest the cameras settle at local z
            // -10.
            rig->zoomOut = 10;
        });
    }
    Vector3 Root() const { return rig->m_Holder->GetTransform().Position(); }
    float Pitch() const { return rig->m_Rotator->GetTransform().LocalEulerAngles().x; }
    Vector3 GameCameraAt() const { return rig->GameCamera->GetTransform().LocalPosition(); }
    Vector3 CanvasCameraAt() const { return rig->CanvasCamera->GetTransform().LocalPosition(); }

    gameplay::GameManager* game = nullptr;
    engine::Joystick* stick = nullptr;
    SceneObject* target = nullptr;
    CameraManager* rig = nullptr;
};

TEST_F(CameraRig, TheGameStatePresetPosesTheRigAndEachStateChangeMovesItAgain) {
    BuildRig({Preset(GameStates::Idle, 20, -4), Preset(GameStates::Playing, 50, -8),
              Preset(GameStates::Playing, 80, -2)});
    // A step is 0.02 s, so an even turn from 0 to 50 degrees stands at about 26 here, inside the
    // accepted 23 to 27.
    Steps(26);  // 0.52 s of the 1 s move
    EXPECT_NEAR(Pitch(), 25, 2);
    // 56 steps or 1.12 s in total, past the end of the move, so the final pose can be compared
    // tightly.
    Steps(30);
    EXPECT_NEAR(Pitch(), 50, 1e-3);  // the first preset of the state wins
    EXPECT_NEAR(rig->m_Hand->GetTransform().LocalPosition().y, 1, 1e-5);
    EXPECT_NEAR(rig->m_Zoom->GetTransform().LocalPosition().z, -8, 1e-5);

    game->SetGameState(GameStates::Idle);
    Steps(60);
    EXPECT_NEAR(Pitch(), 20, 1e-3);
    // A state without a preset leaves the rig where it is.
    game->SetGameState(GameStates::Zone3);
    // Longer than the 1 s a preset takes here, so a move started by mistake would have shown in
    // full.
    Steps(60);
    EXPECT_NEAR(Pitch(), 20, 1e-3);
}

TEST_F(CameraRig, ACustomCameraStateMovesOnlyWhenItChangesToOneWithAPreset) {
    BuildRig({Custom(CameraStates::Custom1, 10), Custom(CameraStates::Custom3, 40)}, GameStates::Idle);
    // No camera state has been set yet: the rig takes the Custom1 preset from the start.
    Steps(60);
    EXPECT_NEAR(Pitch(), 10, 1e-3);
    rig->SetCameraState(CameraStates::Custom2);  // no preset
    Steps(60);
    EXPECT_NEAR(Pitch(), 10, 1e-3);
    rig->SetCameraState(CameraStates::Custom3);
    Steps(60);
    EXPECT_NEAR(Pitch(), 40, 1e-3);
}

TEST_F(CameraRig, TheRootFollowsItsTargetByTheSmoothedFractionOfTheOffset) {
    struct Case {
        std::string name;
        float smoothness;
        float afterOneStep;  // of a 10 m offset
    };
    // The fraction is smoothness times step length. 5 * 0.02 = 0.1 covers 1 m of the 10; 100 *
    // 0.02 = 2 is held at 1, so the root lands on the target instead of overshooting to 20.
    for (const Case& c : std::vector<Case>{{"a tenth per step", 5, 1}, {"snaps once the fraction passes 1", 100, 10}}) {
        SCOPED_TRACE(c.name);
        // Each case builds the scene anew, which replaces rig and target. Both positions are set
        // afterwards so that the measured step starts from exactly 10 m.
        BuildRig({});
        rig->m_Smoothness = c.smoothness;
        rig->m_Holder->GetTransform().SetPosition({0, 0, 0});
        target->GetTransform().SetPosition({10, 0, 0});
        Steps(1);
        EXPECT_NEAR(Root().x, c.afterOneStep, 1e-4);
    }
    // A target standing still is reached and then left alone.
    Steps(400);
    EXPECT_TRUE(rig->IsCameraOnTarget(1e-3f));
    // The distance has to be below the tolerance, so 0 is not met even by a rig standing on its
    // target.
    EXPECT_FALSE(rig->IsCameraOnTarget(0));
}

TEST_F(CameraRig, TheCamerasZoomOutFurtherWhileThePlayerSteers) {
    BuildRig({});
    rig->zoomCoeffSpeed = -6;  // move-speed levels 5 to 9
    Steps(60);
    EXPECT_EQ(rig->ZoomValue(), -10.0f);
    EXPECT_NEAR(GameCameraAt().z, -10, 1e-4);

    stick->SetAxes(0, 1);
    Steps(1);
    // -10 at rest plus -6 for steering. The value changes at once, while the cameras still have to
    // travel there.
    EXPECT_EQ(rig->ZoomValue(), -16.0f);
    // Together with the step above these are 25 steps or 0.5 s, and halfway from -10 to -16 is
    // -13.
    Steps(24);  // half of the 1 s move
    EXPECT_NEAR(GameCameraAt().z, -13, 0.3);
    Steps(30);
    EXPECT_NEAR(GameCameraAt().z, -16, 1e-4);
    EXPECT_NEAR(CanvasCameraAt().z, -16, 1e-4);

    stick->SetAxes(0, 0);
    Steps(55);
    EXPECT_NEAR(GameCameraAt().z, -10, 1e-4);
}

TEST_F(CameraRig, AZoomChangeDoesNotStopThePresetMove) {
    BuildRig({Preset(GameStates::Playing, 50, -8, 1)});
    Steps(10);
    stick->SetAxes(1, 0);  // a zoom move starts while the preset still moves
    Steps(60);
    // The preset moves m_Zoom while steering moves the cameras beneath it, so starting one move
    // must leave the other running. After 70 steps, 1.4 s, the preset has had time to arrive.
    EXPECT_NEAR(rig->m_Zoom->GetTransform().LocalPosition().z, -8, 1e-4);
    EXPECT_NEAR(Pitch(), 50, 1e-3);
}

TEST_F(CameraRig, AShakeTremblesAroundTheZoomAndLeavesTheCamerasOnIt) {
    BuildRig({});
    Steps(60);
    ASSERT_NEAR(GameCameraAt().z, -10, 1e-4);
    // 0.2 s are ten steps, so the eight samples below all fall within the shake.
    rig->ShakeData.Durration = 0.2f;
    rig->Shake(0.5f);
    EXPECT_TRUE(rig->IsShaking());
    EXPECT_EQ(rig->ShakeData.PositionMagnitude, 0.5f);  // kept for later shakes
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        Steps(1);
        const Vector3 at = GameCameraAt();
        // Gathered over the loop, because a single sample could happen to lie on the centre.
        moved = moved || at.x != 0 || at.y != 0;
        EXPECT_LE(std::abs(at.x), 0.5f);
        EXPECT_EQ(at.z, -10.0f);  // no shake along the viewing axis
        EXPECT_EQ(rig->GameCamera->GetTransform().LocalEulerAngles(), Vector3());  // no rotation shake
    }
    EXPECT_TRUE(moved);
    // A shake asked for while one runs is dropped.
    rig->Shake(0);
    // 18 steps after the first shake began, its 0.2 s are over. Had Shake(0) been accepted, the
    // stored magnitude would read 0 below.
    Steps(10);
    EXPECT_FALSE(rig->IsShaking());
    EXPECT_EQ(GameCameraAt(), Vector3(0, 0, -10));
    EXPECT_EQ(CanvasCameraAt(), Vector3(0, 0, -10));
    EXPECT_EQ(rig->ShakeData.PositionMagnitude, 0.5f);
}

TEST_F(CameraRig, AZoomChangeDuringAShakeIsWhereTheShakeLeavesTheCameras) {
    BuildRig({});
    Steps(60);
    rig->ShakeData.Durration = 0.3f;
    // Without an argument the shake uses the magnitude already stored in ShakeData.
    rig->Shake();
    stick->SetAxes(0, 1);
    // 0.6 s is past the 0.3 s shake but short of the 1 s zoom move. The cameras must still be
    // exactly on the new zoom, because the end of the shake puts them there.
    Steps(30);
    EXPECT_FALSE(rig->IsShaking());
    EXPECT_EQ(GameCameraAt(), Vector3(0, 0, rig->zoomCoeffSpeed - 10));
}

}  // namespace
