// The module life cycle on the manual clock: a parent P with children A and B, each reporting its own result
// at once, later or never, under the 5 s watchdog.
#include "kit/lm_module.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "kit/lm_module_initializer.h"
#include "kit/lm_remote_config_table.h"
#include "tests/support/engine_fixture.h"

using namespace kit;

namespace {

// When the own work reports: `at` seconds after it starts (0: inside the start), never when absent.
struct Report {
    // An empty `at` is not the same as zero: zero reports during the start, empty leaves the
    // module waiting.
    std::optional<double> at;
    bool success = true;
};

// Plays back `report` as the module's own work. It counts the starts and records each value
// OnInitialized raises, so the tests can check repeats and order as well as the final state.
class TestModule : public LMModule {
public:
    TestModule() : LMModule(std::make_unique<LMModuleCallbacks>()) {}
    std::string name = "P";
    TestModule* parent = nullptr;
    Report report;
    int starts = 0;
    std::vector<bool> outcomes;

    std::string EventName() const override { return name; }
    std::string RemoteConfigKey() const override { return "Test" + name; }
    std::string SettingsClassName() const override { return "TestSettings"; }
    LMModule* Parent() const override { return parent; }
    using LMModule::InitializationComplete;

protected:
    // A child is tied to its parent's initialization here, so `parent` must be set before this
    // runs. Setting it later would leave the child without that link.
    void InitializeCallbacks() override {
        Keep(Callbacks().OnInitialized.Subscribe([this](bool ok) { outcomes.push_back(ok); }));
        if (parent) StartOnInitializationOf(*parent);
    }
    // Only a root starts itself. A child is left to the link made in InitializeCallbacks, so it
    // has one way to start and not two.
    void OnModuleStart() override {
        if (!parent) Initialize();
    }
    void InitializeModule() override {
        ++starts;
        // The module stays in progress with no result of its own, which leaves the ending to the
        // watchdog.
        if (!report.at) return;
        // Zero completes before InitializeModule returns, so the base class must accept a result
        // from inside its own start call. Any other value goes through Invoke and arrives on a
        // later frame.
        if (*report.at == 0)
            InitializationComplete(report.success);
        else
            Invoke([this] { InitializationComplete(report.success); }, static_cast<float>(*report.at));
    }
};

// One run of the tree. `a` and `b` are read only when `withChildren` is set, and an empty
// `expected` means that P is still waiting when the run ends.
struct LifeCycleCase {
    const char* name;
    Report p, a, b;
    bool withChildren;
    double seconds;
    std::vector<bool> expected;  // P's OnInitialized outcomes, in order
};

// GoogleTest finds this by its name and prints the case's name in place of the bytes of the
// struct.
void PrintTo(const LifeCycleCase& c, std::ostream* os) { *os << c.name; }

class ModuleLifeCycle : public testsupport::EngineFixture, public ::testing::WithParamInterface<LifeCycleCase> {
protected:
    TestModule* p = nullptr;
    TestModule* a = nullptr;
    TestModule* b = nullptr;

    // The modules wake after the callback returns, so names, parents and reports are all in place
    // when the life cycle reads them. For a leaf, `a` and `b` stay null.
    void BuildTree(const LifeCycleCase& c) {
        Build([&] {
            engine::SceneObject* o = engine::SceneObject::Create("Kit");
            p = o->AddComponent<TestModule>();
            p->report = c.p;
            if (!c.withChildren) return;
            a = o->AddComponent<TestModule>();
            a->name = "A";
            a->parent = p;
            a->report = c.a;
            b = o->AddComponent<TestModule>();
            b->name = "B";
            b->parent = p;
            b->report = c.b;
        });
    }
};

TEST_P(ModuleLifeCycle, ReportsEachOutcomeOnceInOrder) {
    const LifeCycleCase& c = GetParam();
    BuildTree(c);
    // Simulated time at 60 frames a second, cut to whole frames: 0.1 s is 6 frames, 1.5 s is 90
    // and 8 s is 480.
    Frames(static_cast<int>(c.seconds * 60));
    EXPECT_EQ(p->outcomes, c.expected);
    // Neither a timeout nor a late result may run the work again, so one start is expected even
    // where two outcomes are.
    EXPECT_EQ(p->starts, 1);
    // A failure ends in COMPLETED too: the status tells that the module has finished, the outcome
    // tells how. With no outcome expected P is still waiting, so the status is not checked.
    if (!c.expected.empty()) {
        EXPECT_EQ(p->GetInitializationStatus(), InitializationStatus::COMPLETED);
    }
}

const Report kNow{0.0, true};
const Report kFailNow{0.0, false};
// `success` keeps its default of true here but is never read, because InitializeModule returns as
// soon as it sees no time.
const Report kNever{};

// The run lengths are chosen around the 5 s limit. A child due at 2 s leaves the list empty after
// 1.5 s and gives one true within 2.5 s. A child due at 7 s gives false at the timeout and then
// true, both within the 8 s run.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleLifeCycle,
    ::testing::Values(
        LifeCycleCase{"ALeafThatSucceedsCompletesAtOnce", kNow, {}, {}, false, 0.1, {true}},
        LifeCycleCase{"ALeafThatFailsCompletesWithFailure", kFailNow, {}, {}, false, 0.1, {false}},
        LifeCycleCase{"TheParentWaitsForItsLastChild", kNow, kNow, Report{2.0, true}, true, 1.5, {}},
        LifeCycleCase{"BothChildrenDoneCompleteTheParent", kNow, Report{1.0, true}, Report{2.0, true}, true, 2.5, {true}},
        LifeCycleCase{"AFailedChildFailsTheParentOnce", kNow, kNow, kFailNow, true, 8, {false}},
        LifeCycleCase{"AChildThatNeverReportsIsFailedByTheWatchdog", kNow, kNow, kNever, true, 8, {false}},
        LifeCycleCase{"ALateChildSuccessCompletesTheParentAfterItsTimeout", kNow, kNow, Report{7.0, true}, true, 8,
                      {false, true}},
        LifeCycleCase{"OwnWorkThatNeverReportsIsFailedByTheWatchdog", kNever, {}, {}, false, 8, {false}},
        LifeCycleCase{"ALateOwnSuccessFollowsTheWatchdogsFailure", Report{6.0, true}, {}, {}, false, 8, {false, true}}),
    [](const ::testing::TestParamInfo<LifeCycleCase>& info) { return info.param.name; });

class ModuleProtocol : public testsupport::EngineFixture {
protected:
    // Builds a lone root. `report` is set inside the callback, so it is there before the work
    // starts.
    TestModule* Single(Report report) {
        TestModule* m = nullptr;
        Build([&] {
            m = engine::SceneObject::Create("Kit")->AddComponent<TestModule>();
            m->report = report;
        });
        return m;
    }
};

TEST_F(ModuleProtocol, InitializeWhileInitialisingStartsNothingAndASecondResultIsNotReported) {
    TestModule* m = Single(Report{1.0, true});
    Frames(1);
    m->Initialize();  // in progress: ignored, no second watchdog or start
    EXPECT_EQ(m->starts, 1);
    // With the frame above this makes 71 frames, about 1.18 s, which is past the result due at 1
    // s.
    Frames(70);
    // The module has already completed, so neither the same result nor the opposite one may add an
    // outcome.
    m->InitializationComplete(true);
    m->InitializationComplete(false);
    // About 6.7 s more, longer than the watchdog's 5 s: a watchdog left running after completion
    // would show up as an extra false.
    Frames(400);
    EXPECT_EQ(m->outcomes, std::vector<bool>{true});
}

TEST_F(ModuleProtocol, ASwitchedOffModuleCompletesWithSuccessWithoutWorkingAndDropsItsSubscribers) {
    engine::LogCapture capture;
    TestModule* m = nullptr;
    int raised = 0;
    Build([&] {
        m = engine::SceneObject::Create("Kit")->AddComponent<TestModule>();
        m->report = kNow;
        // The key is what RemoteConfigKey() returns for the default name: "Test" followed by "P".
        // It has to be in the table before the module looks up its switch.
        LMRemoteConfigTable::Current().AddDefaultValue("TestP", 0);
    });
    // An outside subscriber beside the module's own, so that the checks below cover both.
    engine::Subscription s = m->Callbacks().OnInitialized.Subscribe([&](bool) { ++raised; });
    Frames(2);
    EXPECT_EQ(m->starts, 0);
    EXPECT_EQ(raised, 0);  // cleared before completing
    EXPECT_TRUE(m->outcomes.empty());
    EXPECT_EQ(m->GetInitializationStatus(), InitializationStatus::COMPLETED);
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_TRUE(capture->ContainsPrefix("[LM P] Module disabled ! (Remote =False)"));
}

TEST_F(ModuleProtocol, LogLinesNameTheModuleAndJoinTheirLines) {
    TestModule* m = Single(kNow);
    EXPECT_EQ(m->FormatLog({"one", "two"}), "[LM P] one\ntwo");
    engine::LogCapture capture;
    m->Log({"shown"});
    EXPECT_TRUE(capture->ContainsPrefix("<color=#FFFFFF>[LM P] shown</color>"));
}

TEST_F(ModuleProtocol, TheManualInitialiserHoldsModulesUntilForcedThenStartsTheTree) {
    TestModule* p = nullptr;
    TestModule* a = nullptr;
    engine::SceneObject* o = nullptr;
    LMModuleInitializer initializer;
    Build([&] {
        o = engine::SceneObject::Create("Kit");
        // Keeps both modules asleep until the initializer holds them. On an active object they
        // could wake before they were locked.
        o->SetActive(false);
        p = o->AddComponent<TestModule>();
        p->report = kNow;
        a = o->AddComponent<TestModule>();
        a->name = "A";
        a->parent = p;
        a->report = kNow;
        initializer.AddModule(*p);
        initializer.AddModule(*a);
    });
    o->SetActive(true);  // woken and started by the engine: locked, nothing happens
    Frames(3);
    EXPECT_EQ(p->starts, 0);
    // The child has not joined its parent yet either. It appears in SubModules only after
    // ForceInit, as the size of 1 below shows.
    EXPECT_TRUE(p->SubModules().empty());
    initializer.ForceInit();
    Frames(1);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(p->SubModules().size(), 1u);
    EXPECT_EQ(p->outcomes, std::vector<bool>{true});
    initializer.Clear();
    EXPECT_EQ(initializer.Count(), 0u);
}

}  // namespace
