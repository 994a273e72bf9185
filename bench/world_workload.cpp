// A fixed world workload run through the engine's own components, timed per frame.
//
//   world_workload CREATURES FRAMES
//
// A 100 × 100 floor with four walls; CREATURES balls (radius 0.5) that walk at 2 units/s towards random waypoints
// by writing their node in their frame handler; a player circling the middle (radius 30, 0.3 rad/s) whose
// fixed-step handler casts 8 short lines to the floor around itself and looks for creatures within 6 units; 20
// trigger zones on a grid counting enters and exits. Frames of 1/60 s, fixed step 0.02 s. Prints the wall and
// processor time per frame, measured after one second of warm-up.
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "bench/workload_harness.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"


namespace {

using namespace engine;

constexpr float kHalfFloor = 50.0f;
constexpr int kCreatureLayer = 8;

// The reach of 48 keeps a ball of radius 0.5 clear of the walls, whose inner faces are at 50, and
// y = 0.5 rests it on the floor top at y = 0. Braces evaluate left to right, so x is drawn before
// z and a seed gives the same points on each compiler.
Vector3 RandomWaypoint(Random& random) {
    const float reach = kHalfFloor - 2.0f;
    return {random.Range(-reach, reach), 0.5f, random.Range(-reach, reach)};
}

class Creature final : public Component {
public:
    static constexpr std::string_view kTypeName = "Creature";
    static constexpr float kSpeed = 2.0f;

    explicit Creature(Random& random) : random_(&random) {}

protected:
    void OnStart() override { waypoint_ = RandomWaypoint(*random_); }

    // Moves in a straight line by speed times frame time: at 1/60 s a step is 2 / 60, about 0.033
    // units. A creature within one step of its waypoint lands exactly on it and draws the next, so
    // it cannot overshoot and swing back and forth.
    void OnFrame() override {
        Transform& node = GetTransform();
        const Vector3 position = node.Position();
        const Vector3 toWaypoint = waypoint_ - position;
        const float step = kSpeed * Time::DeltaTime();
        // Comparing squares saves a root. The equal case also catches a distance of zero, so
        // Normalized is not called on a zero vector.
        if (toWaypoint.SqrMagnitude() <= step * step) {
            node.SetPosition(waypoint_);
            waypoint_ = RandomWaypoint(*random_);
        } else {
            node.SetPosition(position + toWaypoint.Normalized() * step);
        }
    }

private:
    Random* random_;  // owned by main, outlives the engine
    Vector3 waypoint_{0, 0.5f, 0};
};

using workload::Tally;

class Player final : public Component {
public:
    static constexpr std::string_view kTypeName = "Player";
    static constexpr float kRadius = 30.0f;
    static constexpr float kAngularSpeed = 0.3f;

    explicit Player(Tally& tally) : tally_(&tally) {}

protected:
    void OnFixedStep() override {
        angle_ += kAngularSpeed * Time::DeltaTime();
        const Vector3 position{kRadius * std::cos(angle_), 1.0f, kRadius * std::sin(angle_)};
        GetTransform().SetPosition(position);
        for (int i = 0; i < 8; ++i) {
            // An eighth of a turn per line: i = 2 gives about 1.571 rad, so that line starts 0.5
            // units from the player along z.
            const float around = static_cast<float>(i) * 0.785398163f;
            const Vector3 start = position + Vector3(0.5f * std::cos(around), 0, 0.5f * std::sin(around));
            RaycastHit hit;
            // The line drops from y = 1 to y = -0.5 and so crosses the floor top at y = 0.
            // Triggers are ignored, or a line inside a zone could count the zone as ground.
            if (Physics::Linecast(start, start + Vector3(0, -1.5f, 0), hit, Physics::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore)) {
                ++tally_->groundHits;
            }
        }
        // The mask keeps just the creature layer, so floor and walls are not counted. The sum
        // grows per fixed step: a creature that stays near for 10 steps adds 10.
        tally_->creaturesNear += static_cast<long long>(
            Physics::OverlapSphere(position, 6.0f, 1u << kCreatureLayer, QueryTriggerInteraction::Ignore).size());
    }

private:
    Tally* tally_;  // owned by main, outlives the engine
    float angle_ = 0.0f;
};

class ZoneCounter final : public Component {
public:
    static constexpr std::string_view kTypeName = "ZoneCounter";

    explicit ZoneCounter(Tally& tally) : tally_(&tally) {}

protected:
    void OnTriggerEnter(Collider&) override { ++tally_->enters; }
    void OnTriggerExit(Collider&) override { ++tally_->exits; }

private:
    Tally* tally_;
};

// The size is the full edge length, not the half extent. The object is returned so that the caller
// can add more components, as the zones do.
SceneObject* AddBox(const char* name, Vector3 position, Vector3 size, bool isTrigger = false) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(isTrigger);
    return object;
}

// Start positions come from the same generator that the creatures later use for their waypoints,
// so an extra draw anywhere here changes the whole run that follows.
void BuildWorld(int creatures, Random& random, Tally& tally) {
    AddBox("Floor", {0, -0.5f, 0}, {2 * kHalfFloor, 1, 2 * kHalfFloor});
    // A wall 1 unit thick is centred half a unit outside the floor edge, at 50.5, which puts its
    // inner face at 50.
    AddBox("WallEast", {kHalfFloor + 0.5f, 1, 0}, {1, 2, 2 * kHalfFloor});
    AddBox("WallWest", {-kHalfFloor - 0.5f, 1, 0}, {1, 2, 2 * kHalfFloor});
    AddBox("WallNorth", {0, 1, kHalfFloor + 0.5f}, {2 * kHalfFloor, 2, 1});
    AddBox("WallSouth", {0, 1, -kHalfFloor - 0.5f}, {2 * kHalfFloor, 2, 1});
    // 5 × 4 zones resting on the floor, half extents 3 × 2 × 3.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Columns stand at x = -40 to 40 and rows at z = -30 to 30, 20 apart. Zones 6 wide
            // therefore leave gaps of 14, and a creature can leave one before it enters the next.
            const Vector3 at{-40.0f + 20.0f * static_cast<float>(column), 2.0f,
                             -30.0f + 20.0f * static_cast<float>(row)};
            AddBox("Zone", at, {6, 4, 6}, true)->AddComponent<ZoneCounter>(tally);
        }
    }
    for (int i = 0; i < creatures; ++i) {
        SceneObject* creature = SceneObject::Create("Creature");
        // Must match the mask of the player's overlap query, or creaturesNear stays at zero.
        creature->SetLayer(kCreatureLayer);
        creature->GetTransform().SetPosition(RandomWaypoint(random));
        creature->AddComponent<SphereCollider>()->SetRadius(0.5f);
        creature->AddComponent<Creature>(random);
    }
    // The player gets no collider, so it adds nothing to the zone counts and blocks no creature.
    SceneObject::Create("Player")->AddComponent<Player>(tally);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<workload::Arguments> arguments = workload::ParseArguments(argc, argv, "world_workload");
    if (!arguments) return 2;

    Random random(12345);
    Tally tally;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.Scenes().Register(0, "Workload", [&] { BuildWorld(arguments->creatures, random, tally); });
        engine.Scenes().LoadSceneNow(0);
        constexpr double kFrame = 1.0 / 60.0;
        workload::PrintTimes("", *arguments, workload::TimeFrames(arguments->frames, [&] { engine.RunFrame(kFrame); }));
    }
    workload::PrintTally(tally);
    return 0;
}
