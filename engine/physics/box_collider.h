#pragma once
#include <string_view>

#include "engine/physics/collider.h"

namespace engine {

// A box of `Size()` (full edge lengths, default 1 × 1 × 1) around the centre.
class BoxCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";

    Vector3 Size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    ColliderShape MakeShape() const override;
    Bounds ShapeBounds(const Vector3& scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
