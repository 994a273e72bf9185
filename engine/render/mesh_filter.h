#pragma once
// The mesh a MeshRenderer on the same object draws, by asset name.
#include <string>

#include "engine/core/component.h"

namespace engine {

class MeshFilter : public Component {
public:
    static constexpr std::string_view kTypeName = "MeshFilter";
    const std::string& MeshName() const { return meshName_; }
    void SetMeshName(std::string name) { meshName_ = std::move(name); }

private:
    std::string meshName_;
};

}  // namespace engine
