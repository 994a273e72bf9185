#pragma once
// The spider's silk: threads, cocoons and the cargo they form. For now it only drops the cargo; the threads
// and cocoons come with the silk.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class SilkController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SilkController";

    // The registered instance; null when there is none.
    static SilkController* Instance() { return instance_.Get(); }

    // Destroys every carried cocoon and empties the player's cargo.
    void DestroyAllCargo();
    // Withdraws the threads deployed to `target`; no thread is deployed yet.
    void CancelDeploy(engine::Transform& /*target*/) {}

protected:
    void OnWake() override {
        if (instance_ && instance_.Get() != this) {
            engine::SceneObject::Destroy(this);
            return;
        }
        instance_ = this;
    }

private:
    static inline engine::Ref<SilkController> instance_;
};
