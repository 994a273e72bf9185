/*
 * Checks how a base hands out its drop points and what waking one does: the body is switched on,
 * hung from the base and tied to a single thread. The fixture builds a base with two inactive
 * points, each holding an inactive, kinematic, spring-jointed body, so whatever a test finds awake
 * was woken by ActivateBody. Threads are counted by searching the scene for Silk components.
 */
#include "core/world/base_bodys.h"

#include <gtest/gtest.h>

#include "core/player/silk.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/line_renderer.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

constexpr const char* kThread = "BaseThread";

class BaseDropPoints : public testsupport::GameFixture {
protected:
    BaseDropPoints() {
        // The base refers to its thread by template name, so the template is registered before the
        // base is built.
        Eng().Templates().Register(kThread, {kThread, {1, 1, 1}}, [] {
            engine::SceneObject* thread = engine::SceneObject::Create(kThread);
            thread->AddComponent<engine::LineRenderer>();
            thread->AddComponent<Silk>();
            return thread;
        });
        Build([this] {
            using engine::SceneObject;
            SceneObject* baseObject = SceneObject::Create("Base");
            baseObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            base = baseObject->AddComponent<BaseBodys>();
            base->silkPrefab = kThread;
            for (int i = 0; i < 2; ++i) {
                SceneObject* point = SceneObject::Create("Drop" + std::to_string(i), baseObject);
                point->GetTransform().SetLocalPosition({static_cast<float>(i) * 2, 3, 0});
                SceneObject* body = SceneObject::Create("Body", point);
                body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
                body->AddComponent<engine::SpringJoint>();
                body->SetActive(false);
                point->SetActive(false);
                base->deadEnemy.push_back({point, body, {}});
            }
        });
        Frames(1);
    }
    size_t Threads() const { return engine::FindObjectsOfType<Silk>().size(); }

    BaseBodys* base = nullptr;
};

TEST_F(BaseDropPoints, ADropPointUsedAgainKeepsItsOneThread) {
    ASSERT_EQ(base->Addbody().size(), 2u);
    engine::Transform& first = *base->Addbody()[0];
    // Three deliveries to one point must leave one thread; a thread made per call would give 3.
    // The second point then brings the total to 2.
    for (int delivery = 0; delivery < 3; ++delivery) base->ActivateBody(first);
    EXPECT_EQ(Threads(), 1u);
    base->ActivateBody(*base->Addbody()[1]);
    EXPECT_EQ(Threads(), 2u);

    engine::SceneObject* body = base->deadEnemy[0].deadEnemy.Get();
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(body->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_EQ(body->GetComponent<engine::SpringJoint>()->ConnectedBody().Get(), base->GetComponent<engine::Rigidbody>());
    // The hanging height is checked as a range below the point, from -1 to -0.2, not as one fixed
    // value.
    const float y = body->GetTransform().LocalPosition().y;
    EXPECT_GE(y, -1.0f);
    EXPECT_LE(y, -0.2f);
    EXPECT_EQ(base->deadEnemy[0].silk.Get()->silkEndTransform.Get(), body);
}

TEST_F(BaseDropPoints, AnUnknownDropPointIsLogged) {
    engine::LogCapture capture;
    // The base's own transform is not among its drop points, so the call must log a message and
    // create no thread.
    base->ActivateBody(base->GetTransform());
    EXPECT_TRUE(capture->Contains("Transform not found "));
    EXPECT_EQ(Threads(), 0u);
}

}  // namespace
