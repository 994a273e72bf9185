#pragma once
// A pool of one template under this component's own node. Each time the component is enabled it makes
// kBatch more inactive copies; Spawn activates the first inactive one (or a new one when all are in use) and
// BackToPool deactivates one of its own, warning about any other object.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay::ManagerPooling {

class SimplePooling : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SimplePooling";
    static constexpr int32_t kBatch = 100;

    std::string prefab;
    std::vector<engine::Ref<engine::SceneObject>> Pool;

    void PoolInstaller(int32_t size);
    // An inactive copy of the template under this node, appended to the pool; null (with an error) when the
    // template is unknown.
    engine::SceneObject* InstantiateObject();
    engine::SceneObject* Spawn();
    void BackToPool(engine::SceneObject* object);

protected:
    void OnEnable() override { PoolInstaller(kBatch); }

private:
    bool reportedMissingTemplate_ = false;
};

}  // namespace gameplay::ManagerPooling
