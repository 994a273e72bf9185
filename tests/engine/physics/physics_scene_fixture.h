#pragma once
// A game fixture with a PhysicsSystem, builders for collider objects, and a component that records the trigger
// calls it gets. Frames of 0.02 s run exactly one fixed step each.
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_fixture.h"

namespace physicstest {

using namespace engine;

// Lines "<receiver> <phase> <other collider's object>", shared by every recorder of a test.
using TriggerLines = std::vector<std::string>;

class TriggerRecorder : public Component {
public:
    static constexpr std::string_view kTypeName = "TriggerRecorder";
    TriggerLines* lines = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* phase, Collider& other) {
        lines->push_back(Owner()->Name() + " " + phase + " " + other.Owner()->Name());
    }
};

class PhysicsScene : public testsupport::EngineFixture {
protected:
    static constexpr double kStep = 0.02;

    PhysicsScene() { physics = &Eng().AddSystem(std::make_unique<PhysicsSystem>()); }

    // Runs `frames` frames of one fixed step each and returns the trigger lines they recorded.
    TriggerLines Steps(int frames = 1) {
        lines.clear();
        Frames(frames, kStep);
        return lines;
    }

    SceneObject* Box(const std::string& name, Vector3 position, Vector3 size, bool isTrigger = false,
                     SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(isTrigger);
        return object;
    }

    SceneObject* Ball(const std::string& name, Vector3 position, float radius = 0.5f, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        object->AddComponent<SphereCollider>()->SetRadius(radius);
        return object;
    }

    TriggerRecorder* Record(SceneObject* object) {
        auto* recorder = object->AddComponent<TriggerRecorder>();
        recorder->lines = &lines;
        return recorder;
    }

    PhysicsSystem* physics = nullptr;
    TriggerLines lines;
};

}  // namespace physicstest
