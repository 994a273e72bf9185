/*
 * Tests several ways of reusing scene objects: a bare pool, a manager component that holds one
 * pool per kind, a static registry keyed by id, and a simple list that grows. The shared cycle is
 * to take an object, hand it back, and get it again before anything new is made. Repeated and
 * foreign returns are tried throughout, because a double entry would hand one object to two users.
 * Object counts are read from the factory's counter or from the pool's own containers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "periphery/pooling/abstact_pool_manager.h"
#include "core/pooling/pool.h"
#include "periphery/pooling/pool_manager.h"
#include "periphery/pooling/simple_pooling.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

using engine::SceneObject;

namespace {

class Pools : public testsupport::GameFixture {
protected:
    Pools() {
        // Lets the managers below create a coin from the name "Coin" alone, as their prefab field
        // is a string.
        Eng().Templates().Register("Coin", {"Coin"}, [] { return SceneObject::Create("Coin"); });
    }
    // The factory writes to the fixture's counter through this, so factories made in one test
    // share one count. It must not be called after the fixture is gone.
    Pool::Factory Counting() {
        return [this] {
            ++made;
            return SceneObject::Create("made " + std::to_string(made));
        };
    }
    int made = 0;
};

TEST_F(Pools, APoolHandsOutFreeObjectsFirstGrowsWhenEmptyAndIgnoresRepeatedOrForeignReturns) {
    Build([] {});
    // The second argument is the number of objects made up front, before the first request.
    Pool pool(Counting(), 2);
    EXPECT_EQ(made, 2);
    SceneObject* a = pool.GetFromPool();
    SceneObject* b = pool.GetFromPool();
    EXPECT_NE(a, b);
    SceneObject* c = pool.GetFromPool();  // none free: grows
    SceneObject* d = pool.GetFromPool();
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.FreeCount(), 0u);

    pool.BackToPool(b);
    pool.BackToPool(b);  // twice: still one free entry
    pool.BackToPool(SceneObject::Create("stranger"));
    // The stranger was not adopted: the pool still lists the two initial objects and the two grown
    // ones.
    EXPECT_EQ(pool.ObjectsInPool.size(), 4u);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_NE(pool.GetFromPool(), b);  // b went out once only
    // b was the one free object, so the second request had to make the fifth.
    EXPECT_EQ(made, 5);

    // An object destroyed elsewhere is never handed out again.
    pool.BackToPool(c);
    SceneObject::DestroyImmediate(c);
    SceneObject* next = pool.GetFromPool();
    EXPECT_NE(next, nullptr);
    // a, b, d and the fifth object are still out and c is gone, so a sixth is made. The dead entry
    // is removed as well: 6 - 1 = 5 objects remain.
    EXPECT_EQ(made, 6);
    EXPECT_EQ(pool.Objects().size(), 5u);
    (void)d;
}

TEST_F(Pools, APoolWithoutAFactoryUsesTheGivenOneOrHandsOutNothingWithAnError) {
    Build([] {});
    SceneObject* only = SceneObject::Create("only");
    // Objects passed in start out free, but a pool built this way has no means of growing.
    Pool pool(std::vector<SceneObject*>{only});
    EXPECT_EQ(pool.GetFromPool(), only);
    engine::LogCapture log;
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    EXPECT_EQ(log->Messages(engine::LogLevel::Error).size(), 1u);
    SceneObject* made = pool.GetFromPool(Counting());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.Contains(made));
    // The object made by the passed factory joins the pool, but as one in use, so it is not free
    // until it is returned.
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(Pools, ThePoolManagerPrebakesSpawnsActiveObjectsAndTakesBackOnlyItsOwn) {
    PoolManager* manager = nullptr;
    Build([&] { manager = SceneObject::Create("Pools")->AddComponent<PoolManager>(); });
    manager->PoolItems[ePoolItem::Item] = {"Coin", 3};
    manager->Prebake();
    // Kept as a Ref so that the check after the second prebake can see the old holder die.
    engine::Ref<SceneObject> holder = manager->m_Holder;
    ASSERT_NE(holder.Get(), nullptr);
    EXPECT_EQ(holder->GetTransform().Parent(), &manager->GetTransform());
    // The hierarchy is manager, then holder, then one root per pool, named after the prefab.
    SceneObject* root = engine::FindObject("Pools/PoolHolder/Coin Pool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().ChildCount(), 3);

    SceneObject* coin = manager->SpawnObject(ePoolItem::Item);
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    manager->BackToPool(coin, ePoolItem::Item);
    // A repeated return must leave the free count at 3, not raise it to 4.
    manager->BackToPool(coin, ePoolItem::Item);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(manager->AllPools.at(ePoolItem::Item).FreeCount(), 3u);

    engine::LogCapture log;
    SceneObject* stranger = SceneObject::Create("stranger");
    manager->BackToPool(stranger, ePoolItem::Item);  // not the pool's: deactivated, the pool unchanged
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_FALSE(manager->AllPools.at(ePoolItem::Item).Contains(stranger));
    manager->PoolInstaller("Coin", 2, ePoolItem::Item);  // twice: the first pool stays
    EXPECT_EQ(manager->AllPools.at(ePoolItem::Item).ObjectsInPool.size(), 3u);
    // One error in total for the stranger's return and the repeated install together.
    EXPECT_EQ(log->Messages(engine::LogLevel::Error).size(), 1u);

    // A second prebake replaces the holder at once.
    manager->Prebake();
    EXPECT_EQ(holder.Get(), nullptr);
    ASSERT_NE(manager->m_Holder.Get(), nullptr);
    // 3 and not 6: the old pool is replaced along with its holder, not added to.
    EXPECT_EQ(manager->AllPools.at(ePoolItem::Item).FreeCount(), 3u);
}

TEST_F(Pools, SpawningAKindWithADefinitionButNoPoolInstallsAPoolOfOne) {
    PoolManager* manager = nullptr;
    Build([&] { manager = SceneObject::Create("Pools")->AddComponent<PoolManager>(); });
    // The quantity of 5 counts only when prebaking. Spawning without a pool installs a single
    // object, as the size check below shows.
    manager->PoolItems[ePoolItem::Item] = {"Coin", 5};
    SceneObject* coin = manager->SpawnObject(ePoolItem::Item);
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ActiveInHierarchy());
    EXPECT_EQ(manager->AllPools.at(ePoolItem::Item).ObjectsInPool.size(), 1u);

    // Both have to be cleared: a remaining pool would still serve the kind, and a remaining
    // definition would install a new one.
    manager->PoolItems.clear();
    manager->AllPools.clear();
    engine::LogCapture log;
    EXPECT_EQ(manager->SpawnObject(ePoolItem::Item), nullptr);
    EXPECT_EQ(log->Messages(engine::LogLevel::Error).size(), 1u);

    // Here the definition exists but its template does not. The result is again null, with a
    // different message.
    manager->PoolItems[ePoolItem::Item] = {"NoSuchTemplate", 1};
    EXPECT_EQ(manager->SpawnObject(ePoolItem::Item), nullptr);
    EXPECT_TRUE(log->Contains(PoolManager::kSceneReferenceError));
}

TEST_F(Pools, ThePoolManagersDictionariesStoreAndLoadThroughTheirLists) {
    PoolManager* manager = nullptr;
    Build([&] { manager = SceneObject::Create("Pools")->AddComponent<PoolManager>(); });
    manager->PoolItems[ePoolItem::Item] = {"Coin", 2};
    manager->Prebake();

    // Filling keyData and valueData is a separate step; the lists are read from here on, not the
    // dictionaries themselves.
    manager->PoolItems.OnBeforeSerialize();
    manager->AllPools.OnBeforeSerialize();
    ASSERT_EQ(manager->AllPools.valueData.size(), 1u);
    // A reference, so the inner lists filled next belong to the stored pool and go along when
    // valueData is copied further down.
    Pool& stored = manager->AllPools.valueData.front();
    stored.ObjectsInPool.OnBeforeSerialize();
    EXPECT_EQ(stored.ObjectsInPool.keyData.size(), 2u);

    PoolItemDefinitions definitions;
    definitions.keyData = manager->PoolItems.keyData;
    definitions.valueData = manager->PoolItems.valueData;
    // Rebuilds the entries by pairing the two lists, so both must be filled before this call.
    definitions.OnAfterDeserialize();
    ASSERT_EQ(definitions.count(ePoolItem::Item), 1u);
    EXPECT_EQ(definitions.at(ePoolItem::Item).Prefab, "Coin");
    EXPECT_EQ(definitions.at(ePoolItem::Item).Quantity, 2);

    ObjectsDict entries;
    entries.keyData = stored.ObjectsInPool.keyData;
    entries.valueData = stored.ObjectsInPool.valueData;
    entries.OnAfterDeserialize();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& [object, item] : entries) {
        // The object is held twice, as the key and inside the item, and the two must still agree
        // after loading.
        EXPECT_EQ(item.ItemObject, object);
        EXPECT_TRUE(item.Free);
    }

    PoolDict pools;
    pools.keyData = manager->AllPools.keyData;
    pools.valueData = manager->AllPools.valueData;
    pools.OnAfterDeserialize();
    ASSERT_EQ(pools.count(ePoolItem::Item), 1u);
    EXPECT_EQ(pools.at(ePoolItem::Item).FreeCount(), 2u);
}

// An empty type used as a template argument, which gives this test a registry of its own, apart
// from those for other types.
struct Bead {};

TEST_F(Pools, TheStaticRegistryKeepsOnePoolPerIdAndFreesOnlyKnownObjects) {
    using Registry = ManagerPooling::AbstactPoolManager<Bead>;
    Build([] {});
    SceneObject* first = Registry::GetFromPool(7, Bead{}, Counting());
    EXPECT_EQ(made, 1);  // a new id: a pool with one object
    SceneObject* second = Registry::GetFromPool(7, Bead{}, Counting());
    EXPECT_EQ(made, 2);  // grown with the pool's own factory
    EXPECT_NE(first, second);
    Registry::BackToPool(7, first);
    Registry::BackToPool(7, first);
    // Id 8 has no pool, so this return is ignored. Together with the repeated return for id 7,
    // that leaves one free entry.
    Registry::BackToPool(8, first);
    EXPECT_EQ(Registry::AllPools().at(ePoolItem{7}).FreeCount(), 1u);
    EXPECT_EQ(Registry::GetFromPool(7, Bead{}, Counting()), first);

    SceneObject* listed = SceneObject::Create("listed");
    Registry::PoolInstaller(9, {listed});
    // The id is already taken, so the empty list does not replace the pool that holds "listed".
    Registry::PoolInstaller(9, {});
    EXPECT_EQ(Registry::GetFromPool(9, Bead{}, Counting()), listed);
}

TEST_F(Pools, SimplePoolingMakesAHundredPerEnableAndWarnsAboutForeignObjects) {
    ManagerPooling::SimplePooling* pooling = nullptr;
    Build([&] {
        pooling = SceneObject::Create("Simple")->AddComponent<ManagerPooling::SimplePooling>();
        pooling->prefab = "Coin";
    });
    // Enabling fills the pool with 100 objects without clearing it. The first enable came with the
    // scene and this one adds another 100, hence 200.
    pooling->SetEnabled(false);
    pooling->SetEnabled(true);
    ASSERT_EQ(pooling->Pool.size(), 200u);
    EXPECT_FALSE(pooling->Pool[0]->ActiveSelf());

    SceneObject* first = pooling->Spawn();
    EXPECT_EQ(first, pooling->Pool[0].Get());
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pooling->Spawn(), pooling->Pool[1].Get());
    pooling->BackToPool(first);
    pooling->BackToPool(first);
    // The search starts at the front of the list, so the returned slot 0 is found before slot 2.
    EXPECT_EQ(pooling->Spawn(), first);

    engine::LogCapture log;
    SceneObject* stranger = SceneObject::Create("stranger");
    pooling->BackToPool(stranger);
    // Unlike PoolManager, which deactivates a stranger, this pool leaves it untouched and only
    // warns.
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(log->Messages(engine::LogLevel::Warning),
              std::vector<std::string>{"Element - stranger not contains in pool!"});

    // Slots 0 and 1 are already out, so 198 more calls use up all 200 and the next one has to grow
    // the list.
    for (std::size_t i = 0; i < 198; ++i) pooling->Spawn();
    SceneObject* grown = pooling->Spawn();
    EXPECT_EQ(pooling->Pool.size(), 201u);
    EXPECT_TRUE(grown->ActiveSelf());
    EXPECT_EQ(grown->GetTransform().Parent(), &pooling->GetTransform());
}

}  // namespace
