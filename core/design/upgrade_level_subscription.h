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

template <typename C, typename Changed>
[[nodiscard]] engine::Subscription SubscribeThroughRef(engine::Event<const Changed&>& event, C& component,
                                                       void (C::*handler)(const Changed&)) {
    engine::Ref<C> self(&component);
    return event.Subscribe([self, handler](const Changed& changed) {
        if (C* target = self.Get()) (target->*handler)(changed);
    });
}

template <typename C>
[[nodiscard]] engine::Subscription SubscribeToUpgradeLevels(C& component, void (C::*handler)(const UpgradeProperty&)) {
    return SubscribeThroughRef(UpgradeProperty::OnLevelChanged(), component, handler);
}

template <typename C>
[[nodiscard]] engine::Subscription SubscribeToFarmLevels(C& component, void (C::*handler)(const FarmData&)) {
    return SubscribeThroughRef(FarmData::OnLevelChanged(), component, handler);
}

// Whether `changed` shares its level with one of `reads` (null entries are skipped).
inline bool SharesLevelWithAny(const UpgradeProperty& changed, std::initializer_list<const UpgradeProperty*> reads) {
    for (const UpgradeProperty* read : reads)
        if (read && changed.SharesLevelWith(*read)) return true;
    return false;
}

}  // namespace gameplay
