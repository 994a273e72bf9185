/*
 * Looks up, raises, saves and restores the five upgrades of a mini-bot kind. Get maps a property
 * to its shared upgrade, and GetIcon relies on it.
 */
#include "core/design/mini_bot_data.h"

#include "core/economy/level_arithmetic.h"
#include "core/design/mini_bot_data_serializable.h"
#include "core/design/shared_copy.h"

namespace gameplay {

std::shared_ptr<UpgradeProperty> MiniBotUpgradeData::Get(MinibotProperty property) const {
    switch (property) {
        case MinibotProperty::MaxCargo: return MaxCargo;
        case MinibotProperty::Count: return Count;
        case MinibotProperty::ExtraSilk: return ExtraSilk;
        case MinibotProperty::CatchingSpeed: return CatchingSpeed;
        case MinibotProperty::MoveSpeed: return MoveSpeed;
    }
    return nullptr;
}

void MiniBotData::UpgradeProperty(gameplay::UpgradeProperty& property) {
    property.SetCurrentLevel(SaturatingAdd(property.CurrentLevel(), 1));
}

std::string MiniBotData::GetIcon(MinibotProperty property) const {
    const auto upgrade = mrUpgradeData.Get(property);
    return upgrade ? upgrade->icon : std::string{};
}

MiniBotDataSerializable MiniBotData::Serialize() const { return {SharedCopy(mrUpgradeData)}; }

void MiniBotData::Deserialize(const MiniBotDataSerializable& record) {
    const auto mine = mrUpgradeData.All();
    const auto saved = record.mrUpgradeData.All();
    // Both arrays come from All(), so the same index is the same upgrade in each; a null on either
    // side is skipped. Writing through the shared pointer changes the property itself, so copies
    // of mrUpgradeData see the new level too.
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i] && saved[i]) mine[i]->currentlvl = saved[i]->currentlvl;
}

}  // namespace gameplay
