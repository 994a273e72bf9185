#pragma once
// A breakable box (a trigger volume). The spider or a shot bursts it once: the broken box takes its place,
// its pieces fly, it may drop a pickup, and the box comes back (growing in) respawnDelay seconds later.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace gameplay {

class Box : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Box";
    static constexpr int32_t kDropAmount = 1;
    static constexpr float kRespawnDelay = 30.0f;
    static constexpr float kRegrowScale = 1.05f;

    // Template of the broken box (an ObjectDistraction).
    std::string fractionPrefab;
    // Pickup templates, one drawn at random per drop.
    std::vector<std::string> resourcesPrefab;
    float force = 0;
    float lateralForce = 0;
    bool dropResources = false;
    int32_t dropAmount = 0;
    float respawnDelay = 10;
    bool destroyed = false;
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::BoxCollider> objectCollider;

    // The box returns.
    void Reactivate();

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Burst(engine::Collider& hitter);
    void Drop();

    bool reportedNoPickup_ = false;
};

}  // namespace gameplay
