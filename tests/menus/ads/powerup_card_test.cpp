// The permanent power-up cards: what a card shows, and a level bought with its price taken at the end of the
// press, only while it is still covered.
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "menus/ads/powerup_card.h"
#include "tests/support/ads_scene.h"

using namespace gameplay;

namespace adstest {
namespace {

// Presses permanent power-up cards and checks the gems, the saved levels and the texts that
// result. AddCard assembles a card with its own texts and button, and SetGems fixes the balance. A
// press takes its price and stores the level when it ends, so tests wait half a second before
// reading the outcome. Levels and values are read back from preferences, under keys that end in
// the card type's name.
class Cards : public AdsScene {
protected:
    void SetUp() override {
        BuildAds();
        exchange = SceneObject::Create("PopUpIAP", SceneObject::Create("ExchangeCanvas"));
        exchange->SetActive(false);
        ui->PopUpIAP = exchange;
    }
    // The frame runs after the fields are filled, so the returned card already shows its texts and
    // can be pressed.
    PowerupCard* AddCard(PowerupCard::PowerUpType type, double price, int32_t maxLevel = 3) {
        SceneObject* object = SceneObject::Create("Card" + std::string(EnumName(type)));
        auto* card = object->AddComponent<PowerupCard>();
        card->type = type;
        card->ressourcesRequiere = {ResourceType::Gems, price};
        card->maxLevel = maxLevel;
        card->valueMultiplier = 5;
        card->Title = SceneObject::Create("Title", object)->AddComponent<engine::Text>();
        card->LevelText = SceneObject::Create("Level", object)->AddComponent<engine::Text>();
        card->upgradeButton = SceneObject::Create("Button", object)->AddComponent<engine::Button>();
        Frames(1);
        return card;
    }
    // Empties the balance before adding, so the amount is exact whatever was held before.
    void SetGems(double amount) {
        m.resources->RemoveResources(ResourceType::Gems, Held(ResourceType::Gems));
        m.resources->AddResources(ResourceType::Gems, amount);
    }

    SceneObject* exchange = nullptr;
};

TEST_F(Cards, ALevelAddsItsPercentAtTheEndOfThePressAndStopsAtTheMaximum) {
    PowerupCard* card = AddCard(PowerupCard::PowerUpType::damage, 10.5, 2);  // 10.5 rounds to 10
    EXPECT_EQ(card->LevelText->GetText(), "Level 0/2");
    EXPECT_EQ(card->Title->GetText(), "BONUS DAMAGE 0%<color=#FFB600> (5%)</color>");
    // Two levels at 10 gems take 25 to 15 and then to 5, and at 5 percent a level the bonus ends
    // at 10%.
    SetGems(25);
    ASSERT_TRUE(Click(card->upgradeButton));
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), 25) << "paid before the press ended";
    Seconds(0.5f);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), 15);
    EXPECT_EQ(Prefs().GetInt("PowerUpLeveldamage"), 1);
    EXPECT_EQ(Prefs().GetInt("PowerUpValuedamage"), 5);
    ASSERT_TRUE(Click(card->upgradeButton));
    Seconds(0.5f);
    EXPECT_EQ(card->LevelText->GetText(), "Level 2/2");
    // With no next level to offer, the title drops its coloured step.
    EXPECT_EQ(card->Title->GetText(), "BONUS DAMAGE 10%");
    EXPECT_TRUE(Click(card->upgradeButton));  // at the maximum the press does nothing
    Seconds(0.5f);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), 5);
    EXPECT_EQ(Prefs().GetInt("PowerUpLeveldamage"), 2);
}

TEST_F(Cards, TwoCardsPressedWithinOneBounceNeverBothLevelUpOnFundsForOne) {
    PowerupCard* xp = AddCard(PowerupCard::PowerUpType::xp, 10);
    PowerupCard* resources = AddCard(PowerupCard::PowerUpType::ressources, 10);
    SetGems(12);
    ASSERT_TRUE(Click(xp->upgradeButton));
    ASSERT_TRUE(Click(resources->upgradeButton));
    // Both presses are accepted while 12 gems are held. The price is checked again as each press
    // ends, so the second to end finds 2 gems and buys nothing. The levels are summed because
    // either card may be the one that wins, and both buttons must be usable again afterwards.
    Seconds(0.5f);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), 2);
    EXPECT_EQ(Prefs().GetInt("PowerUpLevelxp") + Prefs().GetInt("PowerUpLevelressources"), 1);
    EXPECT_TRUE(xp->upgradeButton->Interactable());
    EXPECT_TRUE(resources->upgradeButton->Interactable());
}

TEST_F(Cards, WithoutThePriceTheExchangeOpensAndNothingIsBought) {
    PowerupCard* card = AddCard(PowerupCard::PowerUpType::xp, 10);
    EXPECT_EQ(card->Title->GetText(), "BONUS XP FROM HUMAN 0%<color=#FFB600> (5%)</color>");
    // One gem short of the price of 10.
    SetGems(9);
    ASSERT_TRUE(Click(card->upgradeButton));
    Seconds(0.5f);
    EXPECT_TRUE(exchange->ActiveInHierarchy());
    EXPECT_DOUBLE_EQ(Held(ResourceType::Gems), 9);
    // Checks for the key itself, so even a stored level of 0 would fail.
    EXPECT_FALSE(Prefs().HasKey("PowerUpLevelxp"));
}

}  // namespace
}  // namespace adstest
