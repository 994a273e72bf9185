#pragma once
// Base of everything drawn in the world: its material slots and sorting order; drawn while enabled on an
// active object.
//
// Slots hold shared materials. GetMaterial() / GetMaterials() give this renderer its own copies, cloned from
// the shared ones on first use (a blank material for an empty slot); from then on the copy is also what the
// slot holds, so later reads of the shared material see it too. A material given with SetMaterial() counts as
// this renderer's own and is not copied again; SetSharedMaterial(s) go back to sharing.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
public:
    static constexpr std::string_view kTypeName = "Renderer";

    // Slot 0, or none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return slots_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own material in slot 0 (never null).
    std::shared_ptr<Material> GetMaterial();
    // Makes `material` this renderer's own material in slot 0; none empties the slot.
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // True once slot `index` holds this renderer's own material.
    bool HasInstanceMaterial(int index = 0) const;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    Renderer() = default;

private:
    void MakeOwn(size_t index);

    std::vector<std::shared_ptr<Material>> slots_;
    std::vector<bool> own_;
    int sortingOrder_ = 0;
};

}  // namespace engine
