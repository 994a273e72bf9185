/*
 * Checks the progress displays (bar, circle, row of dots) and the demo that drives them. Values or
 * steps are written to a display, then the drawn state is read back from its slider, image, label
 * or dot list, while listeners count the updates and completions it reports. Completion is the
 * state that runs through these tests: a display reports it once and stays silent on later
 * arrivals at the end until it is initialised or reset. The bar and the circle differ in when they
 * notice the end, which the case table spells out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "periphery/widgets/progress_bar.h"
#include "periphery/widgets/progress_circle.h"
#include "periphery/widgets/progress_dots.h"
#include "periphery/widgets/widgets_demo.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;

// Counts a display's redraws and completions.
struct Calls {
    int updates = 0;
    int completes = 0;
};

// A display's object with the children its widget looks for, "FillBackground" one level deeper than "Units".
SceneObject* DisplayObject(const std::string& name) {
    SceneObject* root = SceneObject::Create(name);
    // The tests read m_iFillImage and m_txtUnits without ever assigning them, so the widget has to
    // find these children itself; renaming one here breaks that.
    SceneObject* frame = SceneObject::Create("Frame", root);
    SceneObject::Create("FillBackground", frame)->AddComponent<engine::Image>();
    SceneObject::Create("Units", root)->AddComponent<engine::Text>();
    return root;
}

// The callbacks hold a reference to `calls`, so the counter must stay at its address for as long
// as the display may report. Callbacks set earlier are replaced.
template <typename Display>
void Listen(Display& display, Calls& calls) {
    display.OnUpdate = [&calls] { ++calls.updates; };
    display.OnComplete = [&calls] { ++calls.completes; };
}

class ProgressWidgets : public testsupport::GameFixture {};

TEST_F(ProgressWidgets, BarsAndCirclesDrawClampAndCompleteOnceAsTheirWritesGo) {
    enum class Kind { Bar, ReverseBar, Circle };
    struct Case {
        std::string name;
        Kind kind;
        bool percentMode;
        // Written one after another with no frame in between, so the results come from
        // SetFillValue itself.
        std::vector<float> writes;
        float drawn;  // slider value, or fill amount for a circle
        std::string text;
        int updates;  // after the start
        int completes;
    };
    // A bar completes instead of drawing. With {0.25, 1.5, 1.0}, 0.25 is drawn, 1.5 clamps to 1
    // and completes, and the last write adds nothing, so slider and text stay at 0.25. A circle
    // looks at the value it had before the write: {0.999, 1.0} draws twice and does not complete
    // yet, while in {1.0, 0.2, 0.5} the first write draws, the second finds the circle full and
    // completes, and the third does nothing. In percent mode 0.426 becomes 42.6 and is rounded to
    // 43%.
    const std::vector<Case> cases = {
        {"a bar draws a value with two decimals", Kind::Bar, false, {0.5f}, 0.5f, "0.50", 1, 0},
        {"a bar in percent mode shows a whole percentage", Kind::Bar, true, {0.426f}, 0.426f, "43%", 1, 0},
        {"a write past the end clamps and completes once; the bar keeps its last drawing", Kind::Bar, false,
         {0.25f, 1.5f, 1.0f}, 0.25f, "0.25", 1, 1},
        {"a bar runs again below its end without a second completion", Kind::Bar, false, {1.0f, 0.3f, 1.0f}, 0.3f,
         "0.30", 1, 1},
        {"a negative write clamps to zero", Kind::Bar, false, {-2.0f}, 0.0f, "0.00", 1, 0},
        {"a reversed bar starts full and completes at zero", Kind::ReverseBar, false, {0.4f, 0.0f}, 0.4f, "0.40", 1,
         1},
        {"a circle draws its end value and completes on the next write", Kind::Circle, false, {0.999f, 1.0f}, 1.0f,
         "1.00", 2, 0},
        {"a full circle completes once and draws nothing more", Kind::Circle, false, {1.0f, 0.2f, 0.5f}, 1.0f, "1.00",
         1, 1},
    };
    // Sized in full before any listener is attached: growing the vector later would move the
    // counters that the callbacks refer to.
    std::vector<Calls> calls(cases.size());
    // Each case fills its index in just one of these two lists; the null left in the other decides
    // which branch checks it.
    std::vector<gameplay::ProgressBar*> bars(cases.size(), nullptr);
    std::vector<gameplay::ProgressCircle*> circles(cases.size(), nullptr);
    Build([&] {
        for (size_t i = 0; i < cases.size(); ++i) {
            SceneObject* object = DisplayObject("Display" + std::to_string(i));
            if (cases[i].kind == Kind::Circle) {
                circles[i] = object->AddComponent<gameplay::ProgressCircle>();
                circles[i]->percentMode = cases[i].percentMode;
            } else {
                object->AddComponent<engine::Slider>();
                bars[i] = object->AddComponent<gameplay::ProgressBar>();
                bars[i]->percentMode = cases[i].percentMode;
                bars[i]->isReverse = cases[i].kind == Kind::ReverseBar;
            }
        }
    });
    // The widgets start in this frame, with isReverse already set, so a reversed bar stands at 1
    // and the others at 0 before the first write. Listening begins afterwards.
    Frames(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (gameplay::ProgressBar* bar = bars[i]) {
            EXPECT_FLOAT_EQ(bar->m_slider->Value(), c.kind == Kind::ReverseBar ? 1.0f : 0.0f);
            Listen(*bar, calls[i]);
            for (float v : c.writes) bar->SetFillValue(v);
            EXPECT_FLOAT_EQ(bar->m_slider->Value(), c.drawn);
            EXPECT_EQ(bar->m_txtUnits->GetText(), c.text);
        } else {
            gameplay::ProgressCircle* circle = circles[i];
            EXPECT_FLOAT_EQ(circle->m_iFillImage->FillAmount(), 0.0f);
            Listen(*circle, calls[i]);
            for (float v : c.writes) circle->SetFillValue(v);
            EXPECT_FLOAT_EQ(circle->m_iFillImage->FillAmount(), c.drawn);
            EXPECT_EQ(circle->m_txtUnits->GetText(), c.text);
        }
        EXPECT_EQ(calls[i].updates, c.updates);
        EXPECT_EQ(calls[i].completes, c.completes);
    }
}

TEST_F(ProgressWidgets, InitTakesTheColoursHidesTheLabelWhenAskedAndAllowsANewCompletion) {
    gameplay::ProgressBar* bar = nullptr;
    Build([&] {
        SceneObject* object = DisplayObject("Bar");
        object->AddComponent<engine::Slider>();
        bar = object->AddComponent<gameplay::ProgressBar>();
    });
    Calls calls;
    Listen(*bar, calls);
    bar->mainColor = engine::Color(1, 0, 0, 1);
    bar->unitsColor = engine::Color(0, 0, 1, 1);
    bar->SetFillValue(1);
    // Sets the value back to 0, applies the colours assigned since the build and arms the
    // completion again. The full write before it and the one after it therefore both count, which
    // makes two completions.
    bar->InitProgressBar();
    EXPECT_EQ(bar->m_iFillImage->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->m_txtUnits->GetColor(), engine::Color(0, 0, 1, 1));
    EXPECT_FALSE(bar->m_txtUnits->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->fillValue(), 0.0f);
    bar->SetFillValue(1);
    EXPECT_EQ(calls.completes, 2);
}

TEST_F(ProgressWidgets, DotsAreCopiedFromTheirTemplateAndFillOneByOne) {
    gameplay::ProgressDots* dots = nullptr;
    Build([&] {
        SceneObject* row = SceneObject::Create("Dots");
        SceneObject* dotTemplate = SceneObject::Create("DotInstanciate", row);
        // The template is inactive, yet each dot must be active: the widget has to switch its
        // copies on.
        dotTemplate->SetActive(false);
        dotTemplate->AddComponent<engine::Image>()->SetSprite("ring");
        SceneObject::Create("Fill", dotTemplate)->AddComponent<engine::Image>()->SetSprite("disc");
        dots = row->AddComponent<gameplay::ProgressDots>();
        dots->numberDot = 3;
        dots->dotColor = engine::Color(0, 1, 0, 1);
    });
    Calls calls;
    Listen(*dots, calls);
    // Once these frames have run, the row holds the three dots and nothing else; a template left
    // among the children would make the count four.
    Frames(2);
    const auto& children = dots->GetTransform().Children();
    ASSERT_EQ(children.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = children[i]->Owner();
        EXPECT_EQ(dot.Name(), "dot_" + std::to_string(i));
        EXPECT_TRUE(dot.ActiveSelf());
        EXPECT_EQ(dot.GetComponent<engine::Image>()->Sprite(), "ring");
        const engine::Image* fill = dots->m_listDots[i].m_fillImage.Get();
        ASSERT_NE(fill, nullptr);
        // A new dot already carries the fill colour, but its fill image stays disabled until a
        // step reaches it.
        EXPECT_FALSE(fill->Enabled());
        EXPECT_EQ(fill->GetColor(), engine::Color(0, 1, 0, 1));
    }
    auto filled = [&] {
        std::string marks;
        for (const auto& dot : dots->m_listDots) marks += dot.isEnable ? 'x' : '.';
        return marks;
    };
    dots->NextStep();
    dots->NextStep();
    EXPECT_EQ(filled(), "xx.");
    dots->NextStep();
    dots->NextStep();  // past the last dot: nothing changes, but the update is reported again
    EXPECT_EQ(filled(), "xxx");
    // Four steps give four updates, although the last one had no dot left to fill. The completion
    // came with the third step and is not repeated by the fourth.
    EXPECT_EQ(calls.updates, 4);
    EXPECT_EQ(calls.completes, 1);
    // Going back and reaching the end again does not count as a new completion; it takes Reset,
    // followed by three more steps, to bring the total to 2.
    dots->PreviousStep();
    dots->NextStep();
    EXPECT_EQ(calls.completes, 1);
    dots->Reset();
    EXPECT_EQ(filled(), "...");
    for (int i = 0; i < 3; ++i) dots->NextStep();
    EXPECT_EQ(calls.completes, 2);
}

TEST_F(ProgressWidgets, TheDemoCreepsTheBarAndCircleAndStepsTheDotsWithTheArrowKeys) {
    auto& input = Eng().AddSystem(std::make_unique<engine::InputSystem>());
    gameplay::WidgetsDemo* demo = nullptr;
    Build([&] {
        SceneObject* barObject = DisplayObject("Bar");
        barObject->AddComponent<engine::Slider>();
        SceneObject* row = SceneObject::Create("Dots");
        SceneObject::Create("Fill", SceneObject::Create("DotInstanciate", row))->AddComponent<engine::Image>();
        auto* dots = row->AddComponent<gameplay::ProgressDots>();
        dots->numberDot = 2;
        demo = SceneObject::Create("Demo")->AddComponent<gameplay::WidgetsDemo>();
        demo->progressBar = barObject->AddComponent<gameplay::ProgressBar>();
        demo->progressCircle = DisplayObject("Circle")->AddComponent<gameplay::ProgressCircle>();
        demo->progressDots = dots;
    });
    Frames(10);
    // Ten frames bring both displays to 0.01, about 0.001 a frame.
    EXPECT_NEAR(demo->progressBar->fillValue(), 0.01f, 1e-5f);
    EXPECT_NEAR(demo->progressCircle->m_iFillImage->FillAmount(), 0.01f, 1e-5f);
    input.PressKey(engine::KeyCode::RightArrow);
    Frames(1);
    EXPECT_EQ(demo->progressDots->m_iCurrentDot, 1);
    // The right arrow is released first so that only the left one is down in the next frame, which
    // takes the current dot from 1 back to 0.
    input.ReleaseKey(engine::KeyCode::RightArrow);
    input.PressKey(engine::KeyCode::LeftArrow);
    Frames(1);
    EXPECT_EQ(demo->progressDots->m_iCurrentDot, 0);
    // Less than one frame's creep from the end: 0.9995 + 0.001 passes 1, so the next frame
    // completes the bar and the demo sets it back to 0 within that same frame.
    demo->progressBar->SetFillValue(0.9995f);
    Frames(1);  // reaches the end and starts over
    EXPECT_FLOAT_EQ(demo->progressBar->fillValue(), 0.0f);
}

}  // namespace
