#pragma once
// Draws a mesh deformed by its bones (the bones themselves are not modelled), by mesh asset name.
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "SkinnedMeshRenderer";
    const std::string& SharedMeshName() const { return meshName_; }
    void SetSharedMeshName(std::string name) { meshName_ = std::move(name); }

private:
    std::string meshName_;
};

}  // namespace engine
