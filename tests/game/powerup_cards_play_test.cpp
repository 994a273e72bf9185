// The shop's permanent power-up cards on the shipped level, pressed through the click dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "core/economy/resources_manager.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/shop_interface.h"
#include "menus/ads/powerup_card.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;
using Type = gameplay::PowerupCard::PowerUpType;

namespace game {
namespace {

// Drives the shop through the paths its buttons have in the scene and reads back the texts a
// player would see. The first 30 frames let the scene settle before a test presses anything.
class PowerUpCardsPlay : public testsupport::MainScenePlay {
protected:
    PowerUpCardsPlay() : MainScenePlay(false) {
        Frames(30);
        resources = ResourcesManager::Instance();
    }

    bool Click(const std::string& path) {
        // The result is stored before the frames run, so it tells whether the press was accepted
        // and not what followed.
        const bool clicked = engine::ClickDispatcher::Click(path);
        Frames(30);  // past the card's bounce
        return clicked;
    }
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* object = engine::FindObject(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing object and a missing text both give this marker, so a wrong path shows up as a
        // failed comparison instead of a crash.
        return text ? text->GetText() : "<none>";
    }
    static std::string Card(Type type) { return ShopInterface::PowerUpCardPath(type); }

    ResourcesManager* resources = nullptr;
};

// One purchase is followed through the saved values, the wallet and the shop's texts. The price is
// 30 Gems, as 100 falls to 70, and the bonus rises from 0 to 5.
TEST_F(PowerUpCardsPlay, ALevelBoughtRaisesThePermanentBonusTakesThePriceAndRefreshesTheShop) {
    resources->SetAmount(ResourceType::Gems, 100);
    ASSERT_TRUE(Click(std::string(ShopInterface::kShopButtonPath)));
    EXPECT_EQ(TextAt(Card(Type::damage) + "/Level"), "Level 0/10");
    EXPECT_EQ(TextAt(Card(Type::damage) + "/Title"), "BONUS DAMAGE 0%<color=#FFB600> (5%)</color>");

    ASSERT_TRUE(Click(Card(Type::damage) + "/Button"));
    EXPECT_EQ(Prefs().GetInt("PowerUpValuedamage"), 5);
    EXPECT_EQ(Prefs().GetInt("PowerUpLeveldamage"), 1);
    EXPECT_DOUBLE_EQ(resources->AvailableAmount(ResourceType::Gems), 70);
    EXPECT_EQ(TextAt(Card(Type::damage) + "/Level"), "Level 1/10");
    // The expected text comes from the game's own formatter, so the check is about the refreshed
    // amount and not the number format.
    EXPECT_EQ(TextAt(std::string(ShopInterface::kShopMenuPath) + "/Stock/Gems"), UIManager::ConvertValue(70, "F2", "F0"));
    // The other cards are untouched.
    EXPECT_EQ(Prefs().GetInt("PowerUpValuexp"), 0);
    EXPECT_EQ(TextAt(Card(Type::xp) + "/Level"), "Level 0/10");
}

TEST_F(PowerUpCardsPlay, APressWithoutThePriceOpensTheGemsSectionOfTheCurrencyPopupAndBuysNothing) {
    // One Gem short of the 30 that the damage card costs in the test above, which puts the check
    // right at the limit.
    resources->SetAmount(ResourceType::Gems, 29);
    ASSERT_TRUE(Click(std::string(ShopInterface::kShopButtonPath)));
    ASSERT_TRUE(Click(Card(Type::ressources) + "/Button"));
    // Both the level and the Gems must be unchanged, so a refused press leaves no half-made
    // purchase.
    EXPECT_EQ(Prefs().GetInt("PowerUpLevelressources"), 0);
    EXPECT_DOUBLE_EQ(resources->AvailableAmount(ResourceType::Gems), 29);
    engine::SceneObject* crystals = engine::FindObject("ExchangeCanvas/PopUpIAP/Sections/Crystals");
    ASSERT_NE(crystals, nullptr);
    // Looks at the parents as well: the section counts as shown only if the popup around it is
    // open too.
    EXPECT_TRUE(crystals->ActiveInHierarchy());
}

}  // namespace
}  // namespace game
