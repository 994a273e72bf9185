#pragma once
// Decides which creatures around the spider are caught. For now it holds the list of creatures being caught
// and lets go of them all; the scan, the decision and the ring come with the catching.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

class CatchRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CatchRange";

    // The registered instance; null when there is none.
    static CatchRange* Instance() { return instance_.Get(); }

    // Creatures being caught by the player.
    std::vector<engine::Ref<engine::SceneObject>> targets;

    // Lets go of every creature.
    void ReleaseAll() { targets.clear(); }

    // Colliders found by the latest sphere scan.
    std::vector<engine::Ref<engine::Collider>> colliders;
    // Whether the latest scan found `collider`; a following creature gives up when it did not.
    bool EnemyInRange(const engine::Collider* collider) const {
        if (!collider) return false;
        for (const auto& found : colliders)
            if (found.Get() == collider) return true;
        return false;
    }

protected:
    void OnWake() override {
        if (instance_ && instance_.Get() != this) {
            engine::SceneObject::Destroy(this);
            return;
        }
        instance_ = this;
    }

private:
    static inline engine::Ref<CatchRange> instance_;
};
