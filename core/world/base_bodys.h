#pragma once
// The drop points of the home base, where delivered cocoons hang as bodies on springs below their drop point,
// each held by one silk thread. A drop point used again keeps its one thread, started afresh.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class Silk;

class BaseBodys : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BaseBodys";
    static constexpr int kSilkResolution = 20;
    static constexpr float kSilkGrowSpeed = 15;
    // A body hangs this far below its drop point, drawn uniformly.
    static constexpr float kLowestBody = -1.0f;
    static constexpr float kHighestBody = -0.2f;

    struct DeadEnemy {
        engine::Ref<engine::SceneObject> silkSpawn;  // the drop point
        engine::Ref<engine::SceneObject> deadEnemy;  // the body hanging there (a rigid body with a spring joint)
        engine::Ref<Silk> silk;                      // its thread, once one was made
    };

    std::vector<DeadEnemy> deadEnemy;  // set on the scene
    std::string silkPrefab;            // thread template
    std::vector<engine::Ref<engine::SceneObject>> silkSpawnerTransform;  // the drop points, filled at start

    // The drop points, in the order of `deadEnemy`.
    std::vector<engine::Transform*> Addbody();
    // Shows the body of the drop point `bd` on its spring, held by the drop point's thread. An unknown drop
    // point is logged.
    void ActivateBody(engine::Transform& bd);
    // Activates `body`, hangs it a random height below its drop point and springs it to the base.
    void SetUpBody(engine::SceneObject& body);

protected:
    void OnStart() override;

private:
    // The record's thread, made from the template the first time.
    Silk* ThreadOf(DeadEnemy& record);
};

}  // namespace gameplay
