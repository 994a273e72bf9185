/*
 * Maps a minibot property to its upgrade record, raises a record's level by one and supplies its
 * icon.
 */
#include "core/data/mini_bot_data.h"

#include "core/data/level_arithmetic.h"

std::shared_ptr<UpgradeProperty> MiniBotUpgradeData::Get(MinibotProperty property) const {
    switch (property) {
        case MinibotProperty::MaxCargo: return MaxCargo;
        case MinibotProperty::Count: return Count;
        case MinibotProperty::ExtraSilk: return ExtraSilk;
        case MinibotProperty::CatchingSpeed: return CatchingSpeed;
        case MinibotProperty::MoveSpeed: return MoveSpeed;
    }
    // Reached by a value outside the enum; GetIcon turns a null record into an empty string.
    return nullptr;
}

void MiniBotData::UpgradeProperty(::UpgradeProperty& property) {
    property.SetCurrentLevel(SaturatingAdd(property.CurrentLevel(), 1));
}

std::string MiniBotData::GetIcon(MinibotProperty property) const {
    const auto upgrade = mrUpgradeData.Get(property);
    return upgrade ? upgrade->icon : std::string{};
}
