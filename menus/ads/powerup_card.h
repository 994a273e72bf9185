#pragma once
// A permanent power-up card of the shop: each level bought with its currency adds `valueMultiplier` percent to
// the experience, the catching speed or the resources that catches give. Its level and bonus live in the
// integer preference keys "PowerUpLevel" + type name and "PowerUpValue" + type name (0 when missing); the
// bonus key is what the silk controller and the catch reward read.
//
// A press is checked against the price, then the card bounces; the price is taken at the bounce's end together
// with the level, and only when it is still covered then (two cards pressed within one bounce never both level
// up with the funds for one; the level is skipped instead). The shop panel is refreshed after every purchase.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/design/enum_names.h"
#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class PowerupCard : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PowerupCard";
    static constexpr std::string_view kLevelKeyPrefix = "PowerUpLevel";
    static constexpr std::string_view kValueKeyPrefix = "PowerUpValue";
    static constexpr float kPressScale = 1.1f;
    static constexpr float kPressSeconds = 0.1f;

    enum class PowerUpType : int32_t { xp = 0, damage = 1, ressources = 2 };

    struct RessourcesRequiere {
        ResourceType ressourceType = ResourceType::Gems;
        double amount = 0;
    };

    PowerUpType type = PowerUpType::xp;
    RessourcesRequiere ressourcesRequiere;
    int32_t maxLevel = 10;
    int32_t valueMultiplier = 5;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Image> currencyIcon;
    int32_t level = 0;
    int32_t currentValue = 0;

    static std::string LevelKey(PowerUpType type);
    static std::string ValueKey(PowerUpType type);

    // Reloads the level and bonus from their keys and redraws the card.
    void UpdateData();
    // Buys the next level (bound to the button at start).
    void Upgrade();

protected:
    void OnStart() override;

private:
    int64_t Price() const;
    void CompleteUpgrade();
};

template <>
struct EnumNames<PowerupCard::PowerUpType> {
    static constexpr std::array<std::string_view, 3> names = {"xp", "damage", "ressources"};
};

}  // namespace gameplay
