#pragma once
// One row of a building menu that sells the next level of an upgrade property: its labels, its purchase
// button's mode (maximum, payable, not payable, video offer) and the press.
//
// Pressing a payable button gives feedback, disables the button for a short bounce, and at the end of the
// bounce buys the level only if the price (and every special currency of the level) is still covered, or a
// rewarded video has just paid for it; otherwise the row only refreshes. So two rows pressed within one bounce
// never both buy with the funds for one. A row that cannot pay may offer the level for a rewarded video.
// Prices stay in doubles from the formula to the removal.
//
// A row describes what it sells now as a RowOffer (price, currency, special currencies, at maximum); the menus
// of the spider, the black market and the farms differ only in where the offer comes from, what a bought level
// changes, and when a video may be offered.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/display_values.h"
#include "core/design/enum_names.h"
#include "core/design/level_requirement.h"
#include "core/design/upgrade_property.h"
#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/ads/ads_type.h"
#include "menus/upgrades/click_detector.h"

namespace gameplay {

// What a row sells at its current level.
struct RowOffer {
    // The whole price (half to even) in `currency`.
    double price = 0;
    ResourceType currency = ResourceType::Gems;
    // The special currencies the level asks besides the price.
    std::vector<SpecialLevelsResourcesNeeded> special;
    bool atMax = false;
    // At the maximum level: the "MAX" text still turns white when `price` is covered (a price that exists).
    bool maxFollowsPrice = false;
    // False for a row that shows a price but sells nothing: its press only refreshes.
    bool sells = true;

    // The offer of a property priced by its own cost formula.
    static RowOffer Of(const UpgradeProperty& property);
};

class UpgradeRow : public engine::Component {
public:
    static constexpr float kMinimumVideoXp = 50;

    // The purchase button: child 0 shows in price mode, child 1 in video mode.
    engine::Ref<engine::Button> buttonUpgrade;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> resourceIcon;
    engine::Color lockColor = {0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color unlockColor = engine::Color::White();
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Text> Level;
    std::string AdsSprite = "ButtonAds";
    std::string UpgradeSprite = "ButtonUpgrade";
    // Parallel: one slot per special currency a level can ask.
    std::vector<engine::Ref<engine::SceneObject>> SpecialCost;
    std::vector<engine::Ref<engine::Text>> SpecialCostText;
    std::vector<engine::Ref<engine::Image>> specialCostIcon;

    bool videoWatched = false;
    bool isAds = false;
    engine::Vector3 originalButtonSize;  // not read

    // A cost as the whole amount that is shown and charged (half to even).
    static double WholePrice(double cost);
    static bool Covered(ResourceType type, double amount);
    // `part` of `whole` as a fill in 0..1 (core/design/display_values.h).
    static float Fill(double part, double whole) { return BarFill(part, whole); }

    // Level, price, icons and special slots of `property`; the price shown is `price` when given, else the
    // property's own.
    void FillLabels(const UpgradeProperty& property, std::optional<double> price = std::nullopt);
    // The button's mode, interactability, look and the price colour.
    void CheckCost(const UpgradeProperty& property) { CheckCost(RowOffer::Of(property)); }
    void CheckCost(const RowOffer& offer);
    // The button's click.
    void Upgrade();

    ClickDetector* Detector() const;

protected:
    // What the row sells now; none for an unknown row.
    virtual std::optional<RowOffer> CurrentOffer() = 0;
    // Whether this row may offer a video when it cannot pay (after the common checks).
    virtual bool VideoAllowed() const = 0;
    virtual AdsType VideoType() const = 0;
    // After the price was paid: raise the level, reload the gameplay value, report quest progress.
    virtual void Buy() = 0;
    // Refreshes the whole menu.
    virtual void RefreshMenu() = 0;
    // Names the row in the log and in errors.
    virtual std::string RowName() const = 0;
    // The name of a row type, or its number when the type has none.
    template <typename E>
    static std::string TypeText(E type) {
        const std::string_view name = EnumName(type);
        return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
    }
    // The log line of a completed press; none when empty.
    virtual std::string PressLog() const { return "Upgrade Player" + RowName(); }

    void OnStart() override;

private:
    // The steps of CheckCost: a row at its last level; a row with special costs besides its price; a row with
    // a price alone, which may offer a video when the price is not covered.
    void ShowMaxLevel(const RowOffer& offer, bool priceCovered);
    void CheckSpecialCosts(const RowOffer& offer, bool priceCovered);
    void CheckPrice(const RowOffer& offer, bool priceCovered);
    void OfferVideo();
    // Price look, child `child` shown.
    void PriceLook(int child);
    void ShowChild(int child);
    void ShowAds();
    void CompletePress();
    static bool Affordable(const RowOffer& offer);
    static void Pay(const RowOffer& offer);

    // A watched video pays for the press that follows it.
    bool videoPaid_ = false;
};

}  // namespace gameplay
