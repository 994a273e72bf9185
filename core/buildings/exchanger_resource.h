#pragma once
// One offer of an exchanger building: so much of one currency for so much of another.
#include <cstdint>

#include "core/economy/resource_type.h"

namespace gameplay {

struct ExchangerResource {
    ResourceType ressourceToExchange = ResourceType::Gems;
    int32_t _ressourceToExchange = 0;
    ResourceType ressourceToRecieve = ResourceType::Gems;
    int32_t _ressourceToReceive = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("ressourceToExchange", self.ressourceToExchange);
        v("_ressourceToExchange", self._ressourceToExchange);
        v("ressourceToRecieve", self.ressourceToRecieve);
        v("_ressourceToReceive", self._ressourceToReceive);
    }
};

}  // namespace gameplay
