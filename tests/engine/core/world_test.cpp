/*
 * Pins down the order in which components are woken, enabled, started, run and destroyed, and what
 * happens when scenes or objects change in the middle of a frame. Recorder components write each
 * hook into a Journal, and the tests compare its lines with an exact list. The table cases share
 * one path: build scene 0, settle one frame, clear the journal, run an action and one more frame,
 * then compare. The remaining tests drive the engine themselves where a case needs several frames
 * or scenes. Because whole lists are compared, an extra, missing or reordered hook fails the test.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "tests/engine/core/recorder.h"

using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleCase {
    const char* name;
    std::function<void(Engine&, Journal&)> setUp;   // scene 0's builder
    std::function<void(Engine&, Journal&)> action;  // after one settled frame
    Lines expected;                                 // hooks recorded by the action and the frame after it
};
// ctest lists a case by its name.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// One frame of 0.02 s, which the cases below expect to run exactly one fixed step.
void Frame(Engine& e) { e.RunFrame(1.0 / 50.0); }

// Destroys another object from its destroy hook.
class DestroysOnDestroy : public engine::Component {
public:
    // The target is held as a raw pointer, so it must still exist when this component's destroy
    // hook runs.
    DestroysOnDestroy(Journal& j, SceneObject* target) : j_(j), target_(target) {}

protected:
    // Writes its line before queueing the target, so the journal shows the cause ahead of the
    // target's own hooks.
    void OnDestroy() override {
        j_.Add("chain:Destroy");
        SceneObject::Destroy(target_);
    }

private:
    Journal& j_;
    SceneObject* target_;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, RecordsTheExactCallbackSequence) {
    const LifecycleCase& c = GetParam();
    // The journal is declared before the engine and so outlives it: components that hold a
    // reference to it can still write while the engine is torn down.
    Journal journal;
    Engine engine;
    engine.Scenes().Register(0, "Test", [&] { c.setUp(engine, journal); });
    engine.Scenes().LoadSceneNow(0);
    Frame(engine);
    // Drops the hooks recorded by the scene build and the settling frame, so the expected lists
    // start at the action.
    journal.Take();
    c.action(engine, journal);
    Frame(engine);
    EXPECT_EQ(journal.lines, c.expected);
}

// Adds a Recorder that leaves out the per-frame lines, so a case lists only the wake, enable,
// start, disable and destroy hooks. Returns the object itself so that creating and recording fit
// in one expression.
SceneObject* Quiet(SceneObject* o, Journal& j, const std::string& name, int order = 0) {
    o->AddComponent<Recorder>(j, name, order)->recordFrames = false;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    World, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"InstantiateWakesAllThenEnablesThenStartsNextFrame",
                      [](Engine& e, Journal&) {
                          (void)e;
                      },
                      [](Engine& e, Journal& j) {
                          // The recorders are added with orders 10, -10 and 0 across two objects,
                          // yet run as -10, 0, 10: order counts over the whole new tree, not per
                          // object or by time of adding. All wakes come before the first enable,
                          // and the starts wait for the next frame, after "--returned".
                          e.Templates().Register("pair", {"pair"}, [&j] {
                              SceneObject* root = SceneObject::Create("pair");
                              Quiet(root, j, "late", 10);
                              Quiet(SceneObject::Create("child", root), j, "early", -10);
                              Quiet(root, j, "mid");
                              return root;
                          });
                          e.Templates().Instantiate("pair");
                          j.Add("--returned");
                      },
                      Lines{"early:Wake", "mid:Wake", "late:Wake", "early:Enable", "mid:Enable", "late:Enable",
                            "--returned", "early:Start", "mid:Start", "late:Start"}},
        LifecycleCase{"InactiveObjectWakesOnFirstActivation",
                      [](Engine&, Journal& j) {
                          SceneObject* o = Quiet(SceneObject::Create("sleeper"), j, "s");
                          // Deactivated while the scene is still being built, so the recorder has
                          // not woken when the action begins.
                          o->SetActive(false);
                      },
                      [](Engine&, Journal& j) {
                          j.Add("--activate");
                          // The argument true lets the search find the recorder while its object
                          // is inactive.
                          engine::FindObjectOfType<Recorder>(true)->Owner()->SetActive(true);
                          j.Add("--deactivate");
                          engine::FindObjectOfType<Recorder>(true)->Owner()->SetActive(false);
                          j.Add("--again");
                          // The second activation enables again but does not wake again. Start
                          // still comes once, in the following frame, because the first activation
                          // ended before a frame could run it.
                          engine::FindObjectOfType<Recorder>(true)->Owner()->SetActive(true);
                      },
                      Lines{"--activate", "s:Wake", "s:Enable", "--deactivate", "s:Disable", "--again", "s:Enable",
                            "s:Start"}},
        LifecycleCase{"AddComponentAtRunTimeWakesInsideTheCall",
                      [](Engine&, Journal&) { SceneObject::Create("host"); },
                      [](Engine&, Journal& j) {
                          SceneObject* host = engine::FindObject("host");
                          j.Add("--add");
                          // Turning off the frame lines after the call loses nothing: Wake and
                          // Enable are recorded before AddComponent returns.
                          host->AddComponent<Recorder>(j, "added")->recordFrames = false;
                          j.Add("--added");
                      },
                      Lines{"--add", "added:Wake", "added:Enable", "--added", "added:Start"}},
        LifecycleCase{"StartRunsBeforeTheFirstFixedStepAndFrame",
                      [](Engine&, Journal&) { SceneObject::Create("host"); },
                      [](Engine&, Journal& j) { engine::FindObject("host")->AddComponent<Recorder>(j, "r"); },
                      Lines{"r:Wake", "r:Enable", "r:Start", "r:Fixed", "r:Frame", "r:Late"}},
        LifecycleCase{"DestroyIsDeferredAndDisableRunsBeforeDestroy",
                      [](Engine&, Journal& j) {
                          SceneObject* parent = Quiet(SceneObject::Create("parent"), j, "p");
                          Quiet(SceneObject::Create("child", parent), j, "c");
                      },
                      [](Engine&, Journal& j) {
                          SceneObject* parent = engine::FindObject("parent");
                          Ref<SceneObject> ref(parent);
                          Ref<Recorder> child(engine::FindObject("child")->GetComponent<Recorder>());
                          // From this call on, references to the parent and to the child's
                          // component read as none, while the hooks wait for the end of the frame.
                          // The parent's hooks then run before the child's.
                          SceneObject::Destroy(parent);
                          j.Add(ref ? "--parent alive" : "--parent none");
                          j.Add(child ? "--child alive" : "--child none");
                      },
                      Lines{"--parent none", "--child none", "p:Disable", "p:Destroy", "c:Disable", "c:Destroy"}},
        LifecycleCase{"DestroyHooksMayQueueMoreAndTheFlushDrainsObjectsBeforeComponents",
                      [](Engine&, Journal& j) {
                          Quiet(SceneObject::Create("a"), j, "a");
                          Quiet(SceneObject::Create("b"), j, "b");
                          Quiet(SceneObject::Create("c"), j, "c");
                      },
                      [](Engine&, Journal& j) {
                          // The component of "a" is queued first but destroyed last. The flush
                          // takes object "c", whose hook queues object "b", and that late object
                          // is still taken before the waiting component.
                          SceneObject::Destroy(engine::FindObject("a")->GetComponent<Recorder>());
                          SceneObject* c = engine::FindObject("c");
                          // Must be added before "c" is queued for destruction, so that its
                          // destroy hook runs as part of that flush.
                          c->AddComponent<DestroysOnDestroy>(j, engine::FindObject("b"));
                          SceneObject::Destroy(c);
                      },
                      Lines{"c:Disable", "c:Destroy", "chain:Destroy", "b:Disable", "b:Destroy", "a:Disable",
                            "a:Destroy"}},
        LifecycleCase{"DisabledComponentSkipsHandlersAndStartsWhenEnabled",
                      [](Engine&, Journal&) { SceneObject::Create("host"); },
                      [](Engine& e, Journal& j) {
                          auto* r = engine::FindObject("host")->AddComponent<Recorder>(j, "r");
                          // Disabled before its first frame, so the frame below adds no line at
                          // all; Start is put off until the component is enabled again.
                          r->SetEnabled(false);
                          Frame(e);
                          j.Add("--enable");
                          r->SetEnabled(true);
                      },
                      Lines{"r:Wake", "r:Enable", "r:Disable", "--enable", "r:Enable", "r:Start", "r:Fixed",
                            "r:Frame", "r:Late"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the set of objects from inside a frame handler: it queues its own owner for destruction
// and creates a new object while handlers are still being called.
class SelfDestroyer : public engine::Component {
public:
    explicit SelfDestroyer(Journal& j) : j_(j) {}
    void OnFrame() override {
        SceneObject::Destroy(Owner());
        SceneObject::Create("spawned-in-frame");
        j_.Add("destroyer:Frame");
    }
    Journal& j_;
};

TEST(World, MutationFromAFrameHandlerSkipsNoOtherHandler) {
    Journal j;
    Engine engine;
    engine.Scenes().Register(0, "Test", [&] {
        // Created ahead of "b" so that its handler runs first and "b" is the one that could be
        // skipped.
        SceneObject::Create("a")->AddComponent<SelfDestroyer>(j);
        SceneObject::Create("b")->AddComponent<Recorder>(j, "b");
    });
    engine.Scenes().LoadSceneNow(0);
    engine.RunFrame(0.02);
    EXPECT_EQ(j.Take(), (Lines{"b:Wake", "b:Enable", "b:Start", "b:Fixed", "destroyer:Frame", "b:Frame", "b:Late"}));
    EXPECT_EQ(engine::FindObject("a"), nullptr);
    EXPECT_NE(engine::FindObject("spawned-in-frame"), nullptr);
    // A second frame shows that the destroyed handler no longer runs, while "b" carries on without
    // a second Start.
    engine.RunFrame(0.02);
    EXPECT_EQ(j.Take(), (Lines{"b:Fixed", "b:Frame", "b:Late"}));
}

TEST(World, SceneLoadDestroysOldObjectsExceptPersistentOnes) {
    Journal j;
    Engine engine;
    engine.Scenes().Register(0, "First", [&] {
        // The persistent object begins as a child of an ordinary one, so the load must remove the
        // holder without taking the keeper along. Afterwards the keeper has no parent.
        SceneObject* keeper = SceneObject::Create("keeper", SceneObject::Create("holder"));
        Quiet(keeper, j, "k");
        SceneObject::DontDestroyOnLoad(keeper);
        Quiet(SceneObject::Create("local"), j, "l");
    });
    engine.Scenes().Register(1, "Second", [&] { Quiet(SceneObject::Create("fresh"), j, "f"); });
    engine.Scenes().LoadSceneNow(0);
    engine.RunFrame(0.01);
    j.Take();
    engine.Scenes().LoadScene(1);
    EXPECT_EQ(j.lines, Lines{});  // takes effect at the end of the frame
    engine.RunFrame(0.01);
    // The old scene's object is fully destroyed before the new one wakes. There is no "k" line
    // because the keeper is untouched, and no "f:Start" because that waits for the next frame.
    EXPECT_EQ(j.Take(), (Lines{"l:Disable", "l:Destroy", "f:Wake", "f:Enable"}));
    SceneObject* keeper = engine::FindObject("keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->Parent(), nullptr);
    EXPECT_EQ(engine::FindObject("holder"), nullptr);
}

}  // namespace

namespace {

// A child destroyed in the frame stays attached until the frame ends; activating its parent meanwhile wakes
// the live children only.
TEST(World, ActivatingAnObjectWhoseChildWasJustDestroyedWakesOnlyTheLiveOnes) {
    Journal j;
    Engine engine;
    Ref<SceneObject> built;
    engine.Scenes().Register(0, "Test", [&] {
        SceneObject* parent = SceneObject::Create("parent");
        // Keeps a handle to the parent, which the test uses again after the scene is built.
        built = parent;
        parent->SetActive(false);
        // The live child sits between the two that get destroyed, so skipping has to work at both
        // ends of the child list.
        for (const char* name : {"gone", "kept", "also gone"})
            SceneObject::Create(name, parent)->AddComponent<Recorder>(j, name)->recordFrames = false;
    });
    engine.Scenes().LoadSceneNow(0);
    engine.RunFrame(0.02);
    j.Take();
    SceneObject* parent = built.Get();
    ASSERT_NE(parent, nullptr);
    // Destroying while walking the list is possible here because a destroyed child is not detached
    // until the frame ends.
    for (engine::Transform* child : parent->GetTransform().Children())
        if (child->Owner().Name() != "kept") SceneObject::Destroy(&child->Owner());
    parent->SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"kept:Wake", "kept:Enable"}));
}

}  // namespace
