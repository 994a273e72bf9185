// Boxes, projectiles, the off-screen culler and the path mover, in a scene with physics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/creatures/projectile.h"
#include "core/player/player_states.h"
#include "core/props/box.h"
#include "core/props/move_on_path_script.h"
#include "core/props/movement_path.h"
#include "core/props/object_distraction.h"
#include "core/props/off_screen_optimizer.h"
#include "core/props/one_shot_effect.h"
#include "core/world/layers.h"
#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Far to the left of the origin, where the boxes, walls and zones stand, so the spider touches
// nothing until a test moves it.
constexpr Vector3 kAway{-20, 0, 0};

class SceneProps : public testsupport::GameFixture {
protected:
    SceneProps() {
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        // Registered by name because Box refers to its broken version by a string; the template
        // must exist before a box bursts.
        Eng().Templates().Register("BrokenBox", {"BrokenBox", {1, 1, 1}}, [] {
            SceneObject* broken = SceneObject::Create("BrokenBox");
            auto* pieces = broken->AddComponent<ObjectDistraction>();
            for (int i = 0; i < 2; ++i) {
                SceneObject* piece = SceneObject::Create("Piece" + std::to_string(i), broken);
                auto* body = piece->AddComponent<engine::Rigidbody>();
                // Without gravity, the velocity read later comes from the burst's push alone.
                body->SetUseGravity(false);
                pieces->fractions.emplace_back(body);
            }
            return broken;
        });
        Eng().Templates().Register("Pickup", {"Pickup", {1, 1, 1}}, [] {
            SceneObject* pickup = SceneObject::Create("Pickup");
            // The tag lets a test count the dropped pickups.
            pickup->SetTag("Pickup");
            return pickup;
        });
    }

    // The spider: a ball tagged "Player" with its state, away from everything.
    void AddSpider() {
        spider = SceneObject::Create("Player");
        spider->SetTag(std::string(Tags::Player));
        spider->GetTransform().SetPosition(kAway);
        spider->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        player = spider->AddComponent<PlayerStates>();
    }

    void MoveSpider(const Vector3& to) {
        spider->GetTransform().SetPosition(to);
        // The spider is teleported, so physics needs frames to run before it can report the new
        // overlap or its end.
        Frames(2);
    }


    // Null until AddSpider runs inside Build. A test that builds several scenes gets new pointers
    // each time.
    SceneObject* spider = nullptr;
    PlayerStates* player = nullptr;
};

TEST_F(SceneProps, ABoxBurstsOnceDropsOnePickupAndReturnsThirtySecondsLater) {
    Box* box = nullptr;
    Build([&] {
        AddSpider();
        SceneObject* object = SceneObject::Create("Box");
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        box = object->AddComponent<Box>();
        box->fractionPrefab = "BrokenBox";
        box->resourcesPrefab = {"Pickup"};
        box->dropResources = true;
        box->dropAmount = 5;      // replaced at start by one pickup
        box->respawnDelay = 10;   // replaced at start by 30 s
        box->force = 4;
    });
    Frames(1);
    // With a radius of 0.5 the ball reaches x = -0.3, inside the box at the origin. Its centre
    // stays on the left, which is why the pieces must fly towards +x.
    MoveSpider({-0.8f, 0, 0});
    EXPECT_TRUE(box->destroyed);
    MoveSpider(kAway);
    // A second contact while the box is broken must not spawn another broken box or pickup.
    MoveSpider({-0.8f, 0, 0});
    EXPECT_EQ(engine::FindObjectsOfType<ObjectDistraction>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsWithTag("Pickup").size(), 1u);
    // Only the mesh and the collider are switched off; the object itself stays alive so that it
    // can come back.
    EXPECT_FALSE(box->mesh->Enabled());
    EXPECT_FALSE(box->objectCollider->Enabled());
    // The pieces fly away from the spider.
    const Vector3 kick = engine::FindObjectsOfType<ObjectDistraction>()[0]->fractions[0]->Velocity();
    EXPECT_GT(kick.x, 0.0f);

    // Keeps the spider clear of the box at the moment it returns.
    MoveSpider(kAway);
    // At 60 frames a second this is 29 s, plus the few frames spent moving, so the box is still
    // broken. The next 60 frames carry the time past 30 s.
    Frames(29 * 60);
    EXPECT_TRUE(box->destroyed);
    Frames(60);
    EXPECT_FALSE(box->destroyed);
    EXPECT_TRUE(box->mesh->Enabled());
    EXPECT_TRUE(box->objectCollider->Enabled());
    Frames(30);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 1.0f, 1e-4f);  // grown back to its size
    EXPECT_TRUE(engine::FindObjectsOfType<ObjectDistraction>().empty());  // the broken box is gone after 30 s
}

TEST_F(SceneProps, AProjectileHurtsTheSpiderAndFliesThroughEverythingElseUntilItsLifetime) {
    struct Case {
        const char* name;
        bool wall, zone, spider;
        int frames;
        bool alive;
    };
    // At speed 6 from x = -3, 90 frames cover 9 units and end at x = 6, beyond the wall, the zone
    // and the spider at x = 3. The last two cases put the lifetime between 230 and 250 frames,
    // about 3.8 to 4.2 s.
    const std::vector<Case> cases = {
        {"flies through a trigger zone", false, true, false, 90, true},
        {"flies through a wall", true, false, false, 90, true},
        {"hits the spider", false, false, true, 90, false},
        {"still flying before its lifetime", false, false, false, 230, true},
        {"gone after its lifetime", false, false, false, 250, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A Ref becomes empty when its object is destroyed, so it can be tested afterwards; a raw
        // pointer would dangle.
        engine::Ref<SceneObject> shot;
        Build([&] {
            AddSpider();
            // Puts the spider in the line of flight; in the other cases it stays far away and
            // keeps its full 100 health.
            if (test.spider) spider->GetTransform().SetPosition({3, 0, 0});
            player->currentHealth = player->maxHealth = 100;
            if (test.wall) SceneObject::Create("Wall")->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 4});
            if (test.zone) {
                SceneObject* zone = SceneObject::Create("Zone");
                zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
            }
            SceneObject* object = SceneObject::Create("Shot");
            object->SetTag(std::string(Tags::Bullet));
            object->GetTransform().SetPosition({-3, 0, 0});
            object->AddComponent<engine::SphereCollider>()->SetTrigger(true);
            object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            object->AddComponent<Projectile>()->SetDamage(7);
            shot = object;
        });
        Frames(1);
        shot->GetComponent<engine::Rigidbody>()->SetVelocity({6, 0, 0});
        Frames(test.frames);
        EXPECT_EQ(static_cast<bool>(shot.Get()), test.alive);
        EXPECT_FLOAT_EQ(player->currentHealth, test.spider ? 93.0f : 100.0f);
    }
}

TEST_F(SceneProps, OffScreenPropsSwitchTheirPartsOffAndBackOn) {
    struct Case {
        const char* name;
        Vector3 viewport;
        bool inView;
    };
    // The margins are 0.1 sideways and 0 vertically, so x = -0.05 still counts as visible but y =
    // -0.01 doesn't. The top edge is exclusive, as y = 1.0 is already out, and a negative depth is
    // never in view.
    const std::vector<Case> cases = {
        {"inside the left margin", {-0.05f, 0.5f, 5}, true},
        {"just below the screen", {0.5f, -0.01f, 5}, false},
        {"at the top edge", {0.5f, 1.0f, 5}, false},
        {"behind the camera", {0.5f, 0.5f, -5}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(OffScreenOptimizer::InView(test.viewport, 0.1f, 0.0f), test.inView) << test.name;

    OffScreenOptimizer* prop = nullptr;
    int hidden = 0;
    int shown = 0;
    Build([&] {
        SceneObject* camera = SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The crate is a child of the shelf, so it can later be carried out of view without its
        // own transform being set.
        SceneObject* object = SceneObject::Create("Crate", SceneObject::Create("Shelf"));
        object->GetTransform().SetPosition({0, 0, -10});  // behind the camera, which looks along +z
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::BoxCollider>();
        prop = object->AddComponent<OffScreenOptimizer>();
    });
    // Subscribed before the first frame, so the first culling is counted too.
    const engine::Subscription off = prop->OffScreen.Subscribe([&] { ++hidden; });
    const engine::Subscription on = prop->InScreen.Subscribe([&] { ++shown; });
    Frames(2);
    // Still 1 after two frames: the event is raised when the state changes, not for each frame
    // spent out of view.
    EXPECT_EQ(hidden, 1);  // culled on its first frame
    EXPECT_FALSE(prop->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(prop->GetComponent<engine::BoxCollider>()->Enabled());
    prop->GetTransform().SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(prop->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(prop->GetComponent<engine::BoxCollider>()->Enabled());
    // Moving what it stands on takes it out of view as well.
    prop->GetTransform().Parent()->SetPosition({0, 0, -30});
    // The crate was at z = 10 on a shelf at the origin; with the shelf at -30 it ends up at -20,
    // behind the camera again.
    Frames(1);
    EXPECT_EQ(hidden, 2);
}

TEST_F(SceneProps, OneShotEffectsAreRemovedOnceTheyHavePlayed) {
    Build([] {});
    engine::Ref<SceneObject> effect = OneShotEffect::Spawn("Pickup", {1, 2, 3});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(OneShotEffect::Spawn("", {0, 0, 0}), nullptr);
    // A name without a template gives null, so callers must be ready to get no effect.
    EXPECT_EQ(OneShotEffect::Spawn("NoSuchEffect", {0, 0, 0}), nullptr);
    // Looks five frames before the end of the lifetime, then, ten frames later, five frames after
    // it.
    Frames(static_cast<int>(OneShotEffect::kLifetimeSeconds * 60) - 5);
    EXPECT_TRUE(effect);
    Frames(10);
    EXPECT_FALSE(effect);
}

TEST_F(SceneProps, APathMoverLoopsOverItsPointsWithoutEnd) {
    MoveOnPathScript* mover = nullptr;
    Build([&] {
        SceneObject* path = SceneObject::Create("Path");
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4)})
            SceneObject::Create("Point", path)->GetTransform().SetPosition(p);
        // Has to come after the points are created, because it gathers the children that exist at
        // the time of the call.
        path->AddComponent<MovementPath>()->CollectChildren();
        mover = SceneObject::Create("Mover")->AddComponent<MoveOnPathScript>();
        // One lap is 4 + 4 + 5.66 units, about 1.7 s at this speed, so two laps take roughly 205
        // frames and fit well inside the 600-frame limit below.
        mover->speed = 8;
    });
    Frames(1);
    EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 0));
    Frames(30);
    EXPECT_EQ(mover->CurrentWayPointID, 0);  // nothing moves until the scene starts it
    mover->isStart = true;
    std::vector<int32_t> visited = {mover->CurrentWayPointID};
    // Stops at seven entries, the starting point plus two full laps. The frame limit turns a mover
    // that is stuck into a failed comparison instead of an endless loop.
    for (int i = 0; i < 600 && visited.size() < 7; ++i) {
        Frames(1);
        // Records an index only when it changes, so the list shows the order of the points however
        // many frames each leg takes.
        if (mover->CurrentWayPointID != visited.back()) visited.push_back(mover->CurrentWayPointID);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0}));
}

}  // namespace
