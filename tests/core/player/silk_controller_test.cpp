/*
 * Checks how a caught creature becomes a cocoon that hangs behind the spider, and how cocoons are
 * delivered, pooled and reused. The fixture's helpers spawn a creature, step once so that the
 * range catches it, and then finish it, which lets a test begin with a chosen number of cocoons.
 * Deliveries run over many frames, so tests call Steps before they look at the cocoon list, the
 * thread dictionaries or the pool. The last test uses a plainer fixture, because it checks only
 * registration and the speed calculation.
 */
#include "core/player/silk_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/audio/haptics.h"
#include "engine/log/log.h"
#include "core/ads/ads_manager.h"
#include "tests/support/catch_scene.h"
#include "tests/support/spider_fixture.h"

using namespace studio;
using namespace gameplay;

using catchtest::SceneObject;
using catchtest::Vector3;

namespace {

class SilkControllerTest : public catchtest::CatchScene {
protected:
    // A creature caught by the range, then finished.
    EnemyController* CatchAndFinish(float distance = 1.5f) {
        EnemyController* creature = SpawnNear(distance);
        Steps(1);
        // Not an ASSERT: GoogleTest's fatal checks return without a value, so they don't compile
        // in a function that returns a pointer.
        EXPECT_TRUE(creature->isCatched);
        silk->FinishCovering(creature->GetTransform());
        return creature;
    }
    std::vector<SceneObject*> DropPoints() {
        std::vector<SceneObject*> points;
        for (int i = 0; i < 3; ++i) {
            SceneObject* point = SceneObject::Create("Drop" + std::to_string(i));
            // Gives x = 4, 6 and 8, two units apart, so the 1e-3 distance check in the delivery
            // test can't confuse two points.
            point->GetTransform().SetPosition({4.0f + 2 * i, 3, 4});
            points.push_back(point);
        }
        return points;
    }
    static std::vector<engine::Transform*> Nodes(const std::vector<SceneObject*>& objects) {
        std::vector<engine::Transform*> out;
        for (SceneObject* o : objects) out.push_back(&o->GetTransform());
        return out;
    }
    void HangCocoons(int n) {
        for (int i = 0; i < n; ++i) CatchAndFinish(1.5f);
        // Compares the whole list with n, so the list must be empty when the helper is called. A
        // failure leaves only this helper, and the calling test runs on.
        ASSERT_EQ(silk->cargoCovers.size(), static_cast<size_t>(n));
    }
};

TEST_F(SilkControllerTest, FinishedCatchHangsACocoonOnItsSpringAndRecyclesTheCreature) {
    BuildCatchLevel();
    EnemyController* creature = CatchAndFinish();
    ASSERT_EQ(silk->cargoCovers.size(), 1u);
    SceneObject* cover = silk->cargoCovers[0].Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->ActiveInHierarchy());
    EXPECT_EQ(cover->Parent(), nullptr);
    EXPECT_EQ(cover->GetComponent<engine::SpringJoint>()->ConnectedBody().Get(), Spider()->GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(cover->GetComponent<engine::Rigidbody>()->IsKinematic());
    // Measured along world z relative to the spider; a negative value means behind it, and the
    // 1e-4 only absorbs rounding.
    const float behind = (cover->GetTransform().Position() - SpiderAt()).z;
    EXPECT_GE(behind, -7.0f - 1e-4f);
    EXPECT_LE(behind, -4.0f + 1e-4f);
    ASSERT_NE(silk->CargoSilkOf(cover->GetTransform()), nullptr);

    EXPECT_FALSE(creature->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(catchRange->targets.empty());
    EXPECT_EQ(silk->MainSilkOf(creature->GetTransform()), nullptr);
    EXPECT_EQ(ActiveThreads(), 1);  // the cocoon's own
    EXPECT_FALSE(spiderAnimator->GetBool(SilkController::kIsShooting));
}

TEST_F(SilkControllerTest, SeventhCatchAddsNoCocoon) {
    BuildCatchLevel();
    HangCocoons(6);
    CatchAndFinish();
    EXPECT_EQ(silk->cargoCovers.size(), 6u);
    // The dictionary must stop at six together with the list, or a thread would remain without a
    // cocoon.
    EXPECT_EQ(silk->cargoSilkDictionary.size(), 6u);
}

TEST_F(SilkControllerTest, FinishingAnotherCreatureKeepsTheCloseRollGoing) {
    BuildCatchLevel();
    // Both creatures have to be held at the same time, one on each side of the spider.
    catchRange->maxTargets = 2;
    EnemyController* rolled = SpawnNear(1.5f);
    EnemyController* other = SpawnNear(-1.5f);
    Steps(1);
    ASSERT_TRUE(rolled->isCatched && other->isCatched);
    // The roll is started by hand on this creature, so the test doesn't depend on which of the two
    // would be chosen.
    roll->Target = rolled;
    roll->RotateTarget(*rolled);

    silk->FinishCovering(other->GetTransform());
    EXPECT_EQ(roll->Target.Get(), rolled);
    EXPECT_TRUE(rolled->rotate);
    EXPECT_EQ(rolled->Owner()->Parent(), roll->container.Get());

    // Only finishing the creature that is being rolled ends the roll and clears its target.
    silk->FinishCovering(rolled->GetTransform());
    EXPECT_FALSE(roll->Target);
    EXPECT_FALSE(rolled->rotate);
    EXPECT_FALSE(rolled->Owner()->ActiveInHierarchy());
}

TEST_F(SilkControllerTest, DeliveryFliesEveryCocoonOntoAllButTheLastDropPoint) {
    BuildCatchLevel();
    HangCocoons(6);
    const std::vector<SceneObject*> points = DropPoints();
    // Differs from the six cocoons and must become 0 within the call itself, before the first
    // cocoon has landed.
    player->currentCargo = 4;
    // Cleared after the catches, so the six pulses counted at the end come from this delivery.
    engine::Haptics::Clear();
    // A copy, because the controller's own list is empty once the delivery ends, while the indices
    // are still needed to check the landing order.
    const std::vector<engine::Ref<SceneObject>> covers = silk->cargoCovers;

    silk->RemoveAllCargo(Nodes(points), nullptr);
    EXPECT_EQ(player->currentCargo, 0);
    EXPECT_TRUE(silk->cargoSilkDictionary.empty());
    EXPECT_EQ(ActiveThreads(), 0);

    std::vector<double> landed(covers.size(), 0);
    // The last landing is expected near 0.53 + 5 * 0.11 = 1.08 s. Counting starts at frame 1
    // because 0 in landed means "not landed yet".
    for (int frame = 1; frame <= 70; ++frame) {
        Steps(1);
        for (size_t i = 0; i < covers.size(); ++i)
            if (landed[i] == 0 && !covers[i]->ActiveInHierarchy()) landed[i] = frame * catchtest::kStep;
    }
    // Oldest first, 0.5 s of flight after one frame's wait, one interval (to the frame) apart.
    EXPECT_NEAR(landed[0], 0.53, 0.035);
    for (size_t i = 1; i < landed.size(); ++i) EXPECT_NEAR(landed[i] - landed[i - 1], 0.11, 0.015) << i;
    EXPECT_TRUE(silk->cargoCovers.empty());
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPreset::MediumImpact), 6u);
    for (const auto& cover : covers) {
        const Vector3 at = cover->GetTransform().Position();
        const bool onFirstTwo = Vector3::Distance(at, points[0]->GetTransform().Position()) < 1e-3f ||
                                Vector3::Distance(at, points[1]->GetTransform().Position()) < 1e-3f;
        EXPECT_TRUE(onFirstTwo) << at;
    }
}

TEST_F(SilkControllerTest, CocoonHungDuringADeliveryStaysAfterIt) {
    BuildCatchLevel();
    HangCocoons(2);
    const std::vector<SceneObject*> points = DropPoints();
    silk->RemoveAllCargo(Nodes(points), nullptr);
    // The delivery is now under way but nothing has landed, so the next cocoon joins the list
    // beside the two being delivered. Finishing the delivery must remove those two only, not clear
    // the list.
    Steps(2);
    CatchAndFinish();
    Steps(60);
    ASSERT_EQ(silk->cargoCovers.size(), 1u);
    EXPECT_TRUE(silk->cargoCovers[0]->ActiveInHierarchy());
    EXPECT_NE(silk->CargoSilkOf(silk->cargoCovers[0]->GetTransform()), nullptr);
}

TEST_F(SilkControllerTest, DeathDuringADeliveryPoolsEachCocoonOnce) {
    BuildCatchLevel();
    HangCocoons(3);
    const std::vector<SceneObject*> points = DropPoints();
    silk->RemoveAllCargo(Nodes(points), nullptr);
    Steps(15);  // the first is in flight, the last not yet sent
    silk->DestroyAllCargo();
    // Long enough for whatever is left of the delivery to run out; a cocoon that it returned after
    // DestroyAllCargo had done so would then show up twice.
    Steps(60);
    const std::vector<SceneObject*> pool = silk->availableCargoCoverPool.FreeObjects();
    EXPECT_EQ(pool.size(), 3u);
    // The set drops duplicates: a pool of a, a, b would pass the size check above but give 2 here.
    EXPECT_EQ(std::set<SceneObject*>(pool.begin(), pool.end()).size(), 3u);
    for (const auto& cover : pool) EXPECT_FALSE(cover->ActiveInHierarchy());
    EXPECT_TRUE(silk->cargoCovers.empty());

    // The next catches take the pooled cocoons back, each once.
    HangCocoons(3);
    EXPECT_EQ(silk->availableCargoCoverPool.FreeCount(), 0u);
}

TEST_F(SilkControllerTest, CancellingAllThreadsLeavesNoneActive) {
    BuildCatchLevel();
    catchRange->maxTargets = 2;
    SpawnNear(1.5f);
    SpawnNear(-1.5f);
    Steps(1);
    // Two caught creatures account for all six threads. They are tracked in two dictionaries, and
    // cancelling has to empty both.
    ASSERT_EQ(ActiveThreads(), 6);
    engine::LogCapture capture;
    silk->CancelAllSilks();
    EXPECT_EQ(ActiveThreads(), 0);
    EXPECT_TRUE(silk->silkDictionary.empty() && silk->extraSilkPartDictionary.empty());
    EXPECT_TRUE(capture->Contains("CancelAllSilk"));
    EXPECT_FALSE(spiderAnimator->GetBool(SilkController::kIsShooting));
}

// Records at start whether the silk controller is already reachable.
class SilkProbe : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SilkProbe";
    bool found = false;

protected:
    void OnStart() override { found = SilkController::Instance() != nullptr; }
};

using SilkControllerDataTest = spidertest::SpiderFixture;

TEST_F(SilkControllerDataTest, RegistersWhenItWakesAndComputesTheCatchingSpeed) {
    playerData->playerData.catchingSpeed->initialValue = 10;
    SilkProbe* probe = nullptr;
    SilkController* controller = nullptr;
    Build([&] {
        AddGameManager();
        SceneObject* spider = SceneObject::Create("Spider");
        // Added ahead of the controller, so the probe doesn't rely on the controller's own start
        // having run before it.
        probe = spider->AddComponent<SilkProbe>();
        controller = spider->AddComponent<SilkController>();
    });
    Frames(1);
    EXPECT_TRUE(probe->found);
    EXPECT_FLOAT_EQ(controller->catchingSpeed, 1);

    // Both inputs change only after the first calculation gave 1, so the 3 below comes from
    // recalculating. The two log lines carry the speed before and after.
    AdsManager::PowerUps().powerUpDamage = 2;
    Prefs().SetInt("PowerUpValuedamage", 50);
    engine::LogCapture capture;
    controller->ChangeCatchingSpeed();
    EXPECT_FLOAT_EQ(controller->catchingSpeed, 3);
    EXPECT_TRUE(capture->Contains("catchingSpeed1:1"));
    EXPECT_TRUE(capture->Contains("catchingSpeed2:3"));

    // The duplicate is already destroyed when AddComponent returns, with no frame in between, and
    // the first controller stays registered.
    auto* second = SceneObject::Create("Copy")->AddComponent<SilkController>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(SilkController::Instance(), controller);
}

}  // namespace
