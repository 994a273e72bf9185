#pragma once
// Connects a component to the upgrade-level events for as long as the returned subscription lives (keep it as
// a member). The handler reaches the component through a weak reference, so an event raised while the
// component is being torn down calls nothing.
#include <initializer_list>

#include "core/design/farm_data.h"
#include "core/design/upgrade_property.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace gameplay {

template <typename C>
[[nodiscard]] engine::Subscription SubscribeToUpgradeLevels(C& component, void (C::*handler)(const UpgradeProperty&)) {
    engine::Ref<C> self(&component);
    return UpgradeProperty::OnLevelChanged().Subscribe([self, handler](const UpgradeProperty& changed) {
        if (C* target = self.Get()) (target->*handler)(changed);
    });
}

template <typename C>
[[nodiscard]] engine::Subscription SubscribeToFarmLevels(C& component, void (C::*handler)(const FarmData&)) {
    engine::Ref<C> self(&component);
    return FarmData::OnLevelChanged().Subscribe([self, handler](const FarmData& changed) {
        if (C* target = self.Get()) (target->*handler)(changed);
    });
}

// Whether `changed` shares its level with one of `reads` (null entries are skipped).
inline bool SharesLevelWithAny(const UpgradeProperty& changed, std::initializer_list<const UpgradeProperty*> reads) {
    for (const UpgradeProperty* read : reads)
        if (read && changed.SharesLevelWith(*read)) return true;
    return false;
}

}  // namespace gameplay
