/*
 * Checks how queued keys, clicks and pointer changes become the state that the static Input
 * functions report. Calls on the input system are taken up when the next frame runs its input
 * phase, ahead of the fixed-step and frame handlers. The fixture puts an EdgeReader into the
 * engine, whose lines tell in which frame and handler a Space edge was seen. Fixed steps and
 * frames see edges separately, so several tests choose frame lengths that run no fixed step, one
 * or several.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace {

using engine::Input;
using engine::KeyCode;
using Lines = std::vector<std::string>;

// Writes "<frame> <fixed|frame> <down|up>" whenever its fixed-step or frame handler sees a Space edge.
class EdgeReader : public engine::Component {
public:
    explicit EdgeReader(Lines& lines) : lines_(lines) {}

protected:
    void OnFixedStep() override { Read("fixed"); }
    void OnFrame() override { Read("frame"); }

private:
    // Tests down before up, so a tap within one frame gives two lines in that order. The count is
    // already 1 during the first RunFrame.
    void Read(const std::string& where) {
        const std::string frame = std::to_string(engine::Engine::Current().Time().frameCount);
        if (Input::GetKeyDown(KeyCode::Space)) lines_.push_back(frame + " " + where + " down");
        if (Input::GetKeyUp(KeyCode::Space)) lines_.push_back(frame + " " + where + " up");
    }
    Lines& lines_;
};

// The engine owns the input system, and the fixture keeps a reference to it. engine_ has to stay
// declared before input_, whose initialiser uses it.
class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest() : input_(engine_.AddSystem(std::make_unique<engine::InputSystem>())) {
        engine::SceneObject::Create("Reader")->AddComponent<EdgeReader>(lines_);
    }
    engine::Engine engine_;
    engine::InputSystem& input_;
    Lines lines_;
};

// Frames of 0.01 s with a fixed step of 0.02 s: odd frames run no fixed step, even frames run one.
TEST_F(InputSystemTest, AnEdgeWaitsForTheNextFixedStepWhenItsFrameRunsNone) {
    // Frame 1 reaches only 0.01 s, so the press is seen by the frame handler alone; the fixed step
    // of frame 2 sees it next. The release comes before frame 4, which runs a fixed step, so both
    // handlers see it there.
    input_.PressKey(KeyCode::Space);
    engine_.RunFrame(0.01);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    engine_.RunFrame(0.01);
    engine_.RunFrame(0.01);
    input_.ReleaseKey(KeyCode::Space);
    engine_.RunFrame(0.01);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Two more frames, one of them with a fixed step, show that an edge already seen is not
    // reported again.
    engine_.RunFrame(0.01);
    engine_.RunFrame(0.01);
    EXPECT_EQ(lines_, (Lines{"1 frame down", "2 fixed down", "4 fixed up", "4 frame up"}));
}

TEST_F(InputSystemTest, OnlyTheFirstFixedStepOfAFrameSeesAnEdge) {
    input_.PressKey(KeyCode::Space);
    // 0.05 s holds two steps of 0.02 s, with 0.01 s left over. Just one "fixed down" line is
    // expected, so the second step must not see the edge.
    engine_.RunFrame(0.05);  // two fixed steps
    engine_.RunFrame(0.05);
    EXPECT_EQ(lines_, (Lines{"1 fixed down", "1 frame down"}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputSystemTest, APressAndReleaseInOneFrameIsATapThatLeavesTheKeyFree) {
    // Both edges of the tap are kept although the key ends up free, so a handler that polls once a
    // frame does not miss it.
    input_.PressKey(KeyCode::Space);
    input_.ReleaseKey(KeyCode::Space);
    input_.PressKey(KeyCode::LeftShift);
    input_.PressKey(KeyCode::LeftShift);  // a repeat is no second edge
    engine_.RunFrame(0.02);
    EXPECT_EQ(lines_, (Lines{"1 fixed down", "1 fixed up", "1 frame down", "1 frame up"}));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
}

TEST_F(InputSystemTest, AxesFollowArrowsAndLettersAndUnknownAxesAreReportedOnce) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::RightArrow, KeyCode::W}, 1, 1},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::LeftArrow, KeyCode::A, KeyCode::DownArrow}, -1, -1},
        {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
    };
    // Each case presses its keys, reads the axes after one frame, then releases and runs another
    // frame so that no key is still held in the next case. Opposite keys cancel, as A and D give
    // 0, while two keys for the same side still give -1 and not -2.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        for (KeyCode k : c.held) input_.PressKey(k);
        engine_.RunFrame(0.02);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << "case " << i;
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << "case " << i;
        for (KeyCode k : c.held) input_.ReleaseKey(k);
        engine_.RunFrame(0.02);
    }
    // Started after the loop so that it captures just the messages from the two reads below, of
    // which the second must stay silent.
    engine::LogCapture capture;
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(capture->Messages(), (Lines{"Input axis \"Mouse X\" is not set up; it reads 0"}));
}

TEST_F(InputSystemTest, ClicksReachTheHandlerInTheInputPhaseAndAreRecorded) {
    engine::LogCapture capture;
    // With no handler installed the click is not kept for later: it is logged, dropped and
    // recorded as not handled.
    input_.QueueClick("Canvas/Lost");
    engine_.RunFrame(0.02);
    EXPECT_TRUE(capture->Contains("Click on \"Canvas/Lost\" dropped: no click handler is installed"));

    Lines seen;
    // The result tells whether the click was handled and ends up in the click record. Checking
    // lines_ here shows whether any frame handler has already written its Space line.
    input_.SetClickHandler([&](const std::string& path) {
        seen.push_back(path + " before frame handlers: " + (lines_.empty() ? "yes" : "no"));
        if (path == "Canvas/Play") input_.QueueClick("Canvas/Again");  // waits for the next frame
        return path != "Canvas/Nothing";
    });
    input_.QueueClick("Canvas/Play");
    input_.QueueClick("Canvas/Nothing");
    input_.PressKey(KeyCode::Space);  // the reader writes a line in this frame's handlers
    engine_.RunFrame(0.02);
    EXPECT_EQ(seen, (Lines{"Canvas/Play before frame handlers: yes", "Canvas/Nothing before frame handlers: yes"}));
    engine_.RunFrame(0.02);
    using Click = engine::InputSystem::ClickRecord;
    // Each record holds the path, the frame that delivered the click and the handler's result.
    // "Canvas/Again" was queued during frame 2 and so carries frame 3.
    EXPECT_EQ(input_.Clicks(), (std::vector<Click>{{"Canvas/Lost", 1, false},
                                                   {"Canvas/Play", 2, true},
                                                   {"Canvas/Nothing", 2, false},
                                                   {"Canvas/Again", 3, true}}));
}

TEST(InputFacade, ReadsFreeKeysAndZeroAxesWithoutAnInputSystem) {
    // Read before any engine exists; the reads further down repeat this with an engine that has no
    // input system.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    engine::Engine engine;
    EXPECT_EQ(engine::InputSystem::Find(), nullptr);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace

namespace {

TEST_F(InputSystemTest, ThePointerHoldsBetweenItsPressAndReleaseWithOneFrameEdges) {
    input_.PressPointer({10, 20});
    engine_.RunFrame(0.02);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{10, 20}));
    // Moving while held changes the position but makes no new press edge.
    input_.MovePointer({15, 25});
    engine_.RunFrame(0.02);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{15, 25}));
    input_.ReleasePointer();
    engine_.RunFrame(0.02);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::GetPointerUp());
    // A frame without pointer input, which clears the release edge.
    engine_.RunFrame(0.02);
    EXPECT_FALSE(Input::GetPointerUp());
}

}  // namespace

TEST(InputPointerTest, PointerAndJumpButtonChangeInTheNextInputPhaseAndUnknownButtonsAreReportedOnce) {
    engine::Engine engine;
    engine::InputSystem& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    input.MovePointer({120, 340});
    input.SetPointerHeld(true);
    input.PressKey(KeyCode::Space);
    // The calls above are only queued, so the reads still give the resting state until a frame
    // runs.
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    engine.RunFrame(0.01);
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(120, 340, 0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The held pointer counts as mouse button 0 alone.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));

    engine::LogCapture capture;
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              Lines{"Input button \"Fire1\" is not set up; it is never pressed"});

    input.SetPointerHeld(false);
    engine.RunFrame(0.01);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Space has not been released, so this reads false because the press edge lasted one frame.
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
}
