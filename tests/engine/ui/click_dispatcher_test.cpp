/*
 * Builds a small canvas tree, changes one thing about it and checks whether a click reaches the
 * button's listeners. Check gives the reason for a refusal and Click acts on the same rules, so
 * the table asks both and compares their answers. Further tests cover listeners that edit the list
 * or destroy the button during a click, clicks by path, and the alpha that nested groups multiply
 * together. The fixture's own listener counts clicks and is the first one registered, which the
 * tests on listener order have to allow for.
 */
#include "engine/ui/click_dispatcher.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_scene.h"

using engine::Button;
using engine::CanvasGroup;
using engine::ClickDispatcher;
using engine::ClickRefusal;
using engine::SceneObject;

namespace {

// Canvas / Shop / BuyButton, the button's parent being a panel.
struct Tree {
    // Plain pointers into the loaded scene, which this struct does not own. They dangle once a
    // test destroys the object at once.
    SceneObject* canvas = nullptr;
    SceneObject* shop = nullptr;
    SceneObject* buy = nullptr;
    Button* button = nullptr;
};

class ClickDispatcherTest : public enginetest::UiScene {
protected:
    // Build loads the scene before it returns, so the pointers set in the lambda are ready when
    // the counting listener is added after it.
    void BuildTree() {
        Build([this] {
            tree_.canvas = SceneObject::Create("Canvas");
            tree_.canvas->AddComponent<engine::Canvas>();
            tree_.shop = SceneObject::Create("Shop", tree_.canvas);
            tree_.buy = SceneObject::Create("BuyButton", tree_.shop);
            tree_.button = tree_.buy->AddComponent<Button>();
        });
        tree_.button->OnClick().AddListener([this] { ++clicks_; });
    }
    Tree tree_;
    int clicks_ = 0;
};

// `arrange` alters the finished tree just before the click, and an expected value of None means
// that the click must go through.
struct ClickCase {
    const char* name;
    std::function<void(Tree&)> arrange;
    ClickRefusal expected;
};
// ctest lists a case by its name.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class ClickRules : public ClickDispatcherTest, public ::testing::WithParamInterface<ClickCase> {};

// The defaults describe a group that blocks nothing, so a case spells out only the flags it is
// about.
CanvasGroup* Group(SceneObject* o, bool interactable = true, bool blocks = true, bool ignoreParents = false) {
    auto* group = o->AddComponent<CanvasGroup>();
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocks);
    group->SetIgnoreParentGroups(ignoreParents);
    return group;
}

TEST_P(ClickRules, ClickGoesThroughOnlyWhenEveryRuleAllows) {
    BuildTree();
    GetParam().arrange(tree_);
    // Check must not run the listeners: a call from here would push the count below to one more
    // than the click accounts for. The DestroyedButton case also reads the button after Destroy,
    // so it needs the deferred destroy and would touch freed memory with DestroyImmediate.
    EXPECT_EQ(ClickDispatcher::Check(*tree_.button), GetParam().expected);
    const bool clicked = ClickDispatcher::Click(*tree_.button);
    EXPECT_EQ(clicked, GetParam().expected == ClickRefusal::None);
    EXPECT_EQ(clicks_, clicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ClickDispatcher, ClickRules,
    ::testing::Values(
        ClickCase{"PlainButton", [](Tree&) {}, ClickRefusal::None},
        ClickCase{"InactiveParent", [](Tree& t) { t.shop->SetActive(false); }, ClickRefusal::Inactive},
        ClickCase{"InactiveSelf", [](Tree& t) { t.buy->SetActive(false); }, ClickRefusal::Inactive},
        ClickCase{"DisabledButton", [](Tree& t) { t.button->SetEnabled(false); }, ClickRefusal::Disabled},
        ClickCase{"NonInteractableButton", [](Tree& t) { t.button->SetInteractable(false); },
                  ClickRefusal::NotInteractable},
        ClickCase{"DestroyedButton", [](Tree& t) { SceneObject::Destroy(t.buy); }, ClickRefusal::Destroyed},
        ClickCase{"GroupNotInteractableTwoLevelsUp", [](Tree& t) { Group(t.canvas, false); },
                  ClickRefusal::GroupNotInteractable},
        ClickCase{"GroupNotBlockingClicks", [](Tree& t) { Group(t.shop, true, false); },
                  ClickRefusal::GroupIgnoresClicks},
        ClickCase{"GroupOnTheButtonItself", [](Tree& t) { Group(t.buy, false); },
                  ClickRefusal::GroupNotInteractable},
        ClickCase{"DisabledGroupHasNoSay", [](Tree& t) { Group(t.shop, false)->SetEnabled(false); },
                  ClickRefusal::None},
        ClickCase{"IgnoreParentGroupsShieldsFromAncestors",
                  [](Tree& t) {
                      // The canvas group would refuse the click, but the shop group ignores its
                      // parents, so the search upwards ends at the shop and nothing refuses.
                      Group(t.canvas, false, false);
                      Group(t.shop, true, true, true);
                  },
                  ClickRefusal::None},
        ClickCase{"IgnoringGroupStillCountsItself",
                  [](Tree& t) { Group(t.shop, true, false, true); }, ClickRefusal::GroupIgnoresClicks},
        ClickCase{"GroupBelowTheIgnoringOneStillCounts",
                  [](Tree& t) {
                      // The ignoring group cuts off only what is above it. The group on the button
                      // itself lies below and still refuses.
                      Group(t.shop, true, true, true);
                      Group(t.buy, false);
                  },
                  ClickRefusal::GroupNotInteractable}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ClickDispatcherTest, ListenersRunOverASnapshotTakenAtTheClick) {
    BuildTree();
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in once the
    // second one is registered. Its value is read only during a click.
    uint64_t second = 0;
    // Drops the fixture's counting listener, so only the listeners added here take part.
    tree_.button->OnClick().RemoveAllListeners();
    tree_.button->OnClick().AddListener([&] {
        calls.push_back("first");
        // Removal takes effect within the running click, so "second" is skipped, while a listener
        // added now has to wait for the next click.
        tree_.button->OnClick().RemoveListener(second);
        tree_.button->OnClick().AddListener([&] { calls.push_back("added"); });
    });
    second = tree_.button->OnClick().AddListener([&] { calls.push_back("second"); });
    tree_.button->OnClick().AddListener([&] { calls.push_back("third"); });

    ASSERT_TRUE(ClickDispatcher::Click(*tree_.button));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    calls.clear();
    // The first listener adds another "added" on this click too, but it is not in the snapshot, so
    // only the one from the previous click runs.
    ASSERT_TRUE(ClickDispatcher::Click(*tree_.button));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

// The dispatcher must not touch the button or its listener list after the listener returns,
// because both are gone by then. The click still counts as delivered, since it had passed the
// rules before any listener ran.
TEST_F(ClickDispatcherTest, ListenerMayClearTheListAndDestroyItsButtonAtOnce) {
    BuildTree();
    int later = 0;
    tree_.button->OnClick().AddListener([&] {
        tree_.button->OnClick().RemoveAllListeners();
        SceneObject::DestroyImmediate(tree_.buy);
    });
    tree_.button->OnClick().AddListener([&] { ++later; });

    EXPECT_TRUE(ClickDispatcher::Click(*tree_.button));
    EXPECT_EQ(clicks_, 1);
    // The later listener was in the snapshot, but clearing the list in the middle of the click
    // stops it from running.
    EXPECT_EQ(later, 0);
    // Checked through the parent, because the button's own pointers are dangling here.
    EXPECT_EQ(tree_.shop->GetTransform().ChildCount(), 0);
}

TEST_F(ClickDispatcherTest, ClickByPathResolvesFromARootAndReportsWhatIsMissing) {
    BuildTree();
    engine::LogCapture capture;
    SceneObject::Create("Label", tree_.shop);

    EXPECT_TRUE(ClickDispatcher::Click("Canvas/Shop/BuyButton"));
    // A bare name is found as well, even though this object sits two levels below the root.
    EXPECT_TRUE(ClickDispatcher::Click("BuyButton"));
    EXPECT_EQ(clicks_, 2);

    EXPECT_FALSE(ClickDispatcher::Click("Canvas/Shop/SellButton"));
    EXPECT_TRUE(capture->Contains("ClickDispatcher: no active object 'Canvas/Shop/SellButton' to click"));
    EXPECT_FALSE(ClickDispatcher::Click("Canvas/Shop/Label"));
    EXPECT_TRUE(capture->Contains("ClickDispatcher: 'Canvas/Shop/Label' has no button to click"));

    // Switching off the parent is enough to make the click by path fail, although the button
    // itself was not changed.
    tree_.shop->SetActive(false);
    EXPECT_FALSE(ClickDispatcher::Click("Canvas/Shop/BuyButton"));
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ClickDispatcherTest, GroupAlphaMultipliesUpToTheGroupThatIgnoresParents) {
    BuildTree();
    Group(tree_.canvas)->SetAlpha(0.5f);
    CanvasGroup* shop = Group(tree_.shop);
    shop->SetAlpha(0.5f);
    // 0.5 from the canvas times 0.5 from the shop gives 0.25. Once the shop ignores its parents,
    // only its own 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*tree_.buy), 0.25f);
    shop->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*tree_.buy), 0.5f);
    // Alpha is clamped when set: 3 is kept as 1, and -1 as 0.
    shop->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(shop->Alpha(), 1.0f);
    shop->SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*tree_.buy), 0.0f);
}

}  // namespace
