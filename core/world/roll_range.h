#pragma once
// The spider's close-roll range, which grabs a caught creature that comes close and spins it. For now it holds
// the fight coefficient that every creature copies when it initialises; the grab and the roll come with the
// close rolling.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class RollRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RollRange";

    // The registered instance; null when there is none.
    static RollRange* Instance() { return instance_.Get(); }

    // Factor of every creature's health drain.
    float coefValue = 1;

protected:
    void OnWake() override {
        if (instance_ && instance_.Get() != this) {
            engine::SceneObject::Destroy(this);
            return;
        }
        instance_ = this;
    }

private:
    static inline engine::Ref<RollRange> instance_;
};
