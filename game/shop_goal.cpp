/*
 * Plays the shop visit as a state machine that Step advances, one call at a time. Each stage makes
 * its attempt once and moves on whether or not it worked, so a button that cannot be clicked does
 * not stall the visit. After each move a countdown lets the screen settle. The Memory shared
 * through memory_ outlives a single visit and keeps purchases already made from being repeated.
 */
#include "game/shop_goal.h"

#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/ui/text.h"
#include "game/menu_interface.h"
#include "game/shop_interface.h"
#include "game/upgrade_shopping_goal.h"

namespace game {
namespace {

constexpr std::string_view kGemsCounterPath = "HUD/Currencies/Counter_Gems/Amount";
// Has to match the names BuildShopMenu gives its objects. Only the exchanges of the main panel are
// covered, not those of the fragment panel.
constexpr std::string_view kExchangesPath = "ShopCanvas/IAPMenu/Main/Exchanges";
// Upper bound for scanning both exchange cards and skin profiles, so numbers 0 to 31 are looked
// at.
constexpr int kMostCards = 32;
using PowerUpType = gameplay::PowerupCard::PowerUpType;

// Empty when the object or its text is absent or the text does not parse, which keeps "unknown"
// apart from a real 0.
std::optional<double> ShownNumber(std::string_view path) {
    const engine::SceneObject* object = engine::FindObject(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? UpgradeShoppingGoal::ParsePrice(text->GetText()) : std::nullopt;
}

}  // namespace

bool ShopGoal::Step(const Hands& hands) {
    hands.Stick().SetAxes(0, 0);
    // Next sets 30, so the following 30 calls only count down and the 31st runs the new stage.
    if (settle_ > 0) {
        --settle_;
        return false;
    }
    // Rewards on screen are collected first, one a click.
    if (hands.CanClick(MenuInterface::kRewardCollectPath) && hands.Click(MenuInterface::kRewardCollectPath)) {
        // stage_ is left as it is, so the interrupted stage runs once no reward can be collected
        // any more.
        settle_ = kSettleFrames;
        return false;
    }
    switch (stage_) {
        case Stage::OpenShop:
            // With all three purchases done there is nothing left to do in the shop, so the visit
            // goes straight to the skins. The same happens when the shop button cannot be clicked.
            if (memory_->tookPack && memory_->exchanged && memory_->boughtPowerUp) Next(Stage::OpenSkins);
            else Next(hands.CanClick(ShopInterface::kShopButtonPath) && hands.Click(ShopInterface::kShopButtonPath)
                          ? Stage::Take
                          : Stage::OpenSkins);
            return false;
        case Stage::Take:
            // The flag is set only when the click lands, so a pack that is not available now is
            // tried again on the next visit.
            if (const std::string pack = ShopInterface::OfferButtonPath(gameplay::IAP_Type::starterPack);
                !memory_->tookPack && hands.CanClick(pack) && hands.Click(pack))
                memory_->tookPack = true;
            Next(Stage::PowerUp);
            return false;
        case Stage::PowerUp:
            if (!memory_->boughtPowerUp && TryPowerUp(hands)) memory_->boughtPowerUp = true;
            Next(Stage::Exchange);
            return false;
        case Stage::Exchange:
            if (!memory_->exchanged && TryExchange(hands)) memory_->exchanged = true;
            Next(Stage::CloseShop);
            return false;
        case Stage::CloseShop:
            if (hands.CanClick(ShopInterface::kShopClosePath)) hands.Click(ShopInterface::kShopClosePath);
            Next(Stage::OpenSkins);
            return false;
        case Stage::OpenSkins:
            Next(hands.CanClick(ShopInterface::kSkinsButtonPath) && hands.Click(ShopInterface::kSkinsButtonPath)
                     ? Stage::Pick
                     : Stage::Done);
            return false;
        case Stage::Pick:
            // The result is not needed: the picker is closed whether or not a skin was chosen.
            TryPick(hands);
            Next(Stage::CloseSkins);
            return false;
        case Stage::CloseSkins:
            if (hands.CanClick(ShopInterface::kSpiderClosePath)) hands.Click(ShopInterface::kSpiderClosePath);
            Next(Stage::Done);
            return false;
        // Reached only after the countdown that follows the closing click, so the goal ends with
        // the screen settled.
        case Stage::Done: return true;
    }
    return true;
}

// Tries the cards in a fixed order and stops at the first click that lands, so one call buys at
// most one level.
bool ShopGoal::TryPowerUp(const Hands& hands) {
    const std::optional<double> gems = ShownNumber(kGemsCounterPath);
    if (!gems) return false;
    for (const auto type : {PowerUpType::damage, PowerUpType::ressources, PowerUpType::xp}) {
        const std::string card = ShopInterface::PowerUpCardPath(type);
        const engine::SceneObject* title = engine::FindObject(card + "/Title");
        const auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
        if (!text || text->GetText().find('(') == std::string::npos) continue;  // at its last level
        const std::optional<double> price = ShownNumber(card + "/Button/Price");
        const std::string button = card + "/Button";
        // A price equal to the counter is affordable: with 50 shown, 50 is bought and 51 is passed
        // over. An unreadable price skips the card.
        if (price && *price <= *gems && hands.CanClick(button) && hands.Click(button)) return true;
    }
    return false;
}

bool ShopGoal::TryExchange(const Hands& hands) {
    const std::optional<double> gems = ShownNumber(kGemsCounterPath);
    if (!gems) return false;
    for (int n = 0; n < kMostCards; ++n) {
        const std::string card = std::string(kExchangesPath) + "/" + std::to_string(n);
        // Cards are numbered from 0 without gaps, so the first number not found ends the list.
        if (!engine::FindObject(card)) break;
        const std::optional<double> price = ShownNumber(card + "/Paid");
        const std::string button = card + "/Button";
        if (price && *price <= *gems && hands.CanClick(button) && hands.Click(button)) return true;
    }
    return false;
}

// Goes from the highest number down, so the last profiles are tried first. Once every clickable
// skin has been picked, it returns false and the current one stays on.
bool ShopGoal::TryPick(const Hands& hands) {
    for (int k = kMostCards - 1; k >= 0; --k) {
        const std::string profile = std::string(ShopInterface::kProfilesPath) + "/" + std::to_string(k);
        // Has to skip rather than stop, because the scan starts above the last profile: with 5
        // profiles, 31 to 5 are not found and 4 is the first candidate.
        if (!engine::FindObject(profile) || memory_->pickedSkins.count(k)) continue;
        if (engine::FindObject(profile + "/Tick")) continue;  // worn already
        if (const std::string button = ShopInterface::ProfileButtonPath(k); hands.CanClick(button) && hands.Click(button)) {
            memory_->pickedSkins.insert(k);
            return true;
        }
    }
    return false;
}

}  // namespace game
