/*
 * Exercises several ways to reach a single instance, which differ in who wins: the last component
 * to wake, the first to register, one found or created on demand, or the first of several assets.
 * Small types count their hook calls, so a test can tell a repeated wake from a single one.
 * Objects made inside a Build callback wake after it returns, which lets a test set fields and
 * control the wake order. Several tests compare the whole list of captured messages, so an extra
 * log line fails them as well.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "library/behaviour_singleton.h"
#include "library/singleton.h"
#include "library/singleton_asset.h"
#include "library/unique_instance.h"
#include "tests/support/engine_fixture.h"

using namespace studio;

using engine::SceneObject;

namespace {

class Registry : public BehaviourSingleton<Registry> {
public:
    static constexpr std::string_view kTypeName = "Registry";
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class Pool : public HalvexSingleton::Singleton<Pool> {
public:
    // The lookup puts this name into the created object's name and into its log lines, so the
    // texts expected below depend on it.
    static constexpr std::string_view kTypeName = "Pool";
    int awakeEvents = 0;

protected:
    void OnAwakeEvent() override { ++awakeEvents; }
};

// Has no singleton base class: it takes part by registering itself as it wakes, and the first one
// registered keeps the place.
class Part : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Part";

protected:
    void OnWake() override { UniqueInstance<Part>::Register(*this); }
};

// A plain struct served by the asset loaders, not a component. `id` tells which loader an instance
// came from.
struct Settings {
    static constexpr std::string_view kTypeName = "Settings";
    int id = 0;
};

using Singletons = testsupport::EngineFixture;

TEST_F(Singletons, BehaviourSingletonLastToWakeWinsAndAbsentLookupsLogTheTypeName) {
    engine::LogCapture capture;
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{"Registry is NULL"});
    Registry* first = nullptr;
    Registry* second = nullptr;
    Build([&] {
        first = SceneObject::Create("first")->AddComponent<Registry>();
        second = SceneObject::Create("second")->AddComponent<Registry>();
    });
    // The second to wake replaces the first but does not destroy it, and both have run Init once.
    EXPECT_EQ(Registry::Instance(), second);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 1);
    SceneObject::Destroy(second->Owner());
    EXPECT_EQ(Registry::InstanceOrNull(), nullptr);  // the registration is kept but reads as absent
}

TEST_F(Singletons, LookupCreatesOneObjectWhenNoneExists) {
    engine::LogCapture capture;
    Build([] {});
    Pool* pool = Pool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Owner()->Name(), "[Singleton] Pool");
    // No frame has run since the lookup, so the new object woke inside Instance() itself.
    EXPECT_EQ(pool->awakeEvents, 1);
    EXPECT_EQ(Pool::Instance(), pool);
    EXPECT_EQ(engine::FindObjectsOfType<Pool>().size(), 1u);
    // The list is exact, so it also shows that the second lookup logged nothing.
    EXPECT_EQ(capture->Messages(),
              std::vector<std::string>{"[Singleton] An instance of 'Pool' was created: [Singleton] Pool (SceneObject)"});
    EXPECT_FALSE(Pool::IsInstanceNull());
}

class EarlyCaller : public engine::Component {
public:
    // Wakes ahead of the pool although it is added after it, so its lookup meets a Pool that has
    // not woken yet.
    int ExecutionOrder() const override { return -100; }
    Pool* seen = nullptr;

protected:
    void OnWake() override { seen = Pool::Instance(); }
};

TEST_F(Singletons, ALookupBeforeTheObjectWakesFindsItAndItsWakeKeepsIt) {
    engine::LogCapture capture;
    EarlyCaller* caller = nullptr;
    Pool* pool = nullptr;
    Build([&] {
        SceneObject* o = SceneObject::Create("pool");
        pool = o->AddComponent<Pool>();
        pool->m_IsSingletonLogsEnabled = true;
        caller = SceneObject::Create("caller")->AddComponent<EarlyCaller>();
    });
    EXPECT_EQ(caller->seen, pool);
    // The early lookup and the pool's own wake both reach the instance, yet the event is raised
    // once.
    EXPECT_EQ(pool->awakeEvents, 1);
    EXPECT_EQ(capture->Messages(), std::vector<std::string>{"[Singleton] Found instance of 'Pool': pool"});
}

TEST_F(Singletons, AnInactiveSceneObjectIsNotFoundAndDestroysItselfWhenItWakes) {
    Build([] {
        SceneObject* o = SceneObject::Create("scene pool");
        o->AddComponent<Pool>();
        // Switched off before the callback returns, so this Pool does not wake during Build and
        // the lookup below creates another.
        o->SetActive(false);
    });
    Pool* created = Pool::Instance();
    EXPECT_EQ(created->Owner()->Name(), "[Singleton] Pool");
    // The `true` includes inactive objects. Two pools exist by now, so the next line makes sure
    // that the one found is the sleeping one.
    SceneObject* inactive = engine::FindObjectOfType<Pool>(true)->Owner();
    ASSERT_EQ(inactive->Name(), "scene pool");
    // The handle reads as empty once its object is destroyed, which a raw pointer could not show.
    engine::Ref<SceneObject> ref(inactive);
    inactive->SetActive(true);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Pool::Instance(), created);
}

TEST_F(Singletons, DontDestroyLoadDetachesSurvivesLoadsAndTheNextSceneCopyDestroysItself) {
    auto scene = [] {
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* o = SceneObject::Create("kept", parent);
        o->AddComponent<Pool>()->DontDestroyLoad = true;
    };
    Build(scene);
    Pool* kept = Pool::Instance();
    // Taken out from under "parent", which goes away with its scene.
    EXPECT_EQ(kept->Owner()->Parent(), nullptr);
    // The same scene is built again, so its copy wakes beside the kept pool and has to give way.
    Build(scene, 1);
    EXPECT_EQ(Pool::Instance(), kept);
    EXPECT_EQ(engine::FindObjectsOfType<Pool>().size(), 1u);
    EXPECT_EQ(kept->awakeEvents, 1);
}

TEST_F(Singletons, SingletonAssetChoosesTheFirstAndComplainsOnce) {
    engine::LogCapture capture;
    EXPECT_EQ(SingletonAsset<Settings>::Instance(), nullptr);
    EXPECT_TRUE(capture->Contains(
        "[SingletonAsset] Something is wrong. Can't find the object - Settings. Make sure it's on the Resources folder."));
    // Drops the complaint about the missing asset, so that the exact list at the end holds only
    // what follows.
    capture->Clear();
    Eng().Assets().AddLoader<Settings>("a", [] { return std::make_shared<Settings>(Settings{1}); });
    Eng().Assets().AddLoader<Settings>("b", [] { return std::make_shared<Settings>(Settings{2}); });
    // The failed lookup above is not remembered: loaders added later are found. Two lookups give
    // id 1 both times but only one warning.
    EXPECT_EQ(SingletonAsset<Settings>::Instance()->id, 1);
    EXPECT_EQ(SingletonAsset<Settings>::Instance()->id, 1);
    EXPECT_EQ(capture->Messages(),
              std::vector<std::string>{"[SingletonAsset] You have more than 1 object of type - Settings. Choosing first."});
}

TEST_F(Singletons, AUniqueInstanceKeepsTheFirstAndALaterDuplicateRemovesOnlyItself) {
    Part* first = nullptr;
    Part* second = nullptr;
    Build([&] {
        first = SceneObject::Create("first")->AddComponent<Part>();
        second = SceneObject::Create("second")->AddComponent<Part>();
    });
    const engine::Ref<Part> duplicate = second;
    EXPECT_EQ(UniqueInstance<Part>::Get(), first);
    // The duplicate's removal is checked after a frame, when the component is gone.
    Frames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_NE(engine::FindObject("second"), nullptr);  // its object stays

    SceneObject::Destroy(first->Owner());
    Frames(1);
    EXPECT_EQ(UniqueInstance<Part>::Get(), nullptr);
    // Added outside Build, so it wakes at once. The place is free again after the first one's
    // destruction, and Get returns the new part without a frame in between.
    Part* third = SceneObject::Create("third")->AddComponent<Part>();
    EXPECT_EQ(UniqueInstance<Part>::Get(), third);
}

}  // namespace
