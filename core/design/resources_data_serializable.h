#pragma once
// The currency asset's record in the save file: its entries whole and its `types` field.
#include <vector>

#include "core/design/resources_data.h"

namespace gameplay {

struct ResourcesDataSerializable {
    std::vector<ResourcesTypes> Ressources;
    ResourceType types = ResourceType::Gems;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Ressources", self.Ressources);
        v("types", self.types);
    }
};

}  // namespace gameplay
