/*
 * Exercises the currency store through scenes built by a shared helper: setting, adding and
 * removing amounts, the change event, what ends up in the preferences, and the on-screen counters
 * that follow the store. The first fixture records the currency named by each event, so its tests
 * clear the record after their setup and then check what the tested call raised. The second
 * fixture builds real counter objects and must run a few frames before they listen. Amounts are
 * read back through the manager or from the preferences, so the checks cover the stored result as
 * well as the call.
 */
#include "core/economy/resources_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/economy/currency_amount.h"
#include "menus/interface/resource_object_ui.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "library/bounce_rest_scales.h"
#include "tests/support/economy_scene.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;

namespace {

// Declaration order matters at teardown: members are destroyed in reverse, so the subscription
// goes before the list its handler writes to. The handler captures the fixture itself.
class Currencies : public economytest::EconomyScene {
protected:
    Managers m;
    std::vector<ResourceType> changes;
    engine::Subscription changed;

    void SetUp() override {
        m = BuildManagers();
        changed = m.resources->OnCurrencyChange.Subscribe([this](ResourceType type) { changes.push_back(type); });
    }
    double Amount(ResourceType type) { return m.resources->AvailableAmount(type); }
};

TEST_F(Currencies, AnUncoveredRemovalChangesNothingAndRaisesNothing) {
    // A fractional balance shows that the comparison does not round: 9.5 rounded up would cover
    // the price of 10.
    m.resources->SetAmount(ResourceType::Gems, 9.5);
    // Drops whatever the setup raised, so the list holds only what the removal does.
    changes.clear();
    engine::LogCapture capture;
    m.resources->RemoveResources(ResourceType::Gems, 10);
    EXPECT_EQ(Amount(ResourceType::Gems), 9.5);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(capture->Messages().empty());

    m.resources->SetAmount(ResourceType::Gems, 10);
    changes.clear();
    // A balance equal to the price is enough: 10 - 10 leaves 0, and the event is raised exactly
    // once.
    m.resources->RemoveResources(ResourceType::Gems, 10);
    EXPECT_EQ(Amount(ResourceType::Gems), 0);
    EXPECT_EQ(changes, std::vector<ResourceType>{ResourceType::Gems});

    m.resources->SetAmount(ResourceType::Meat, 130);
    // A surplus counts as nothing missing: with 130 held and 100 asked the answer is 0, not -30.
    // With 40 held it is 100 - 40 = 60.
    EXPECT_EQ(m.resources->MissingRessources(ResourceType::Meat, 100), 0);
    m.resources->SetAmount(ResourceType::Meat, 40);
    EXPECT_EQ(m.resources->MissingRessources(ResourceType::Meat, 100), 60);
    // One uncovered entry fails the whole list: 41 Meat is asked and 40 is held. The zero Gems
    // entry passes although the Gems balance is 0 by now, and an empty list counts as affordable.
    EXPECT_FALSE(m.resources->CheckMultipleRessourcesAvailable({{ResourceType::Gems, 0}, {ResourceType::Meat, 41}}));
    EXPECT_TRUE(m.resources->CheckMultipleRessourcesAvailable({{ResourceType::Gems, 0}, {ResourceType::Meat, 40}}));
    EXPECT_TRUE(m.resources->CheckMultipleRessourcesAvailable({}));
}

TEST_F(Currencies, XpAddsTheTruncatedAmountToExperienceAndTheWholeAmountToTheCurrency) {
    // Experience is compared with its starting value, so the test does not depend on what the
    // scene begins with.
    const int32_t before = m.levels->currentXP;
    m.resources->AddResources(ResourceType::Xp, 2.9);
    EXPECT_EQ(m.levels->currentXP, before + 2);
    EXPECT_DOUBLE_EQ(Amount(ResourceType::Xp), 2.9);
    m.resources->AddResources(ResourceType::Xp, -1.9);  // truncated toward zero: -1
    // Rounding down would turn -1.9 into -2 and bring experience back to its start; truncation
    // takes off only 1. The currency keeps the fraction: 2.9 - 1.9 = 1.0 within double precision.
    EXPECT_EQ(m.levels->currentXP, before + 1);
    EXPECT_DOUBLE_EQ(Amount(ResourceType::Xp), 1.0);
}

TEST_F(Currencies, OutOfRangeAmountsAreNeverAffordableAndNeverChangeTheWallet) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The wallet starts at the upper limit, so an accepted add of a positive amount would push it
    // out of range.
    m.resources->SetAmount(ResourceType::Gems, CurrencyAmount::kMaxExact);
    const int32_t xp = m.levels->currentXP;
    changes.clear();
    // The first five values are not finite or lie beyond the limit in either direction. The last,
    // -1, is within range but is still refused as a price, which is why only the affordability,
    // missing and removal checks apply to it.
    for (double bad : {nan, inf, -inf, CurrencyAmount::kMaxExact * 2, -CurrencyAmount::kMaxExact * 2, -1.0}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(m.resources->AreRessourcesAvailable(ResourceType::Gems, bad));
        // An unusable price reports an infinite shortfall rather than a difference, so a caller
        // that tests for zero missing cannot take it as covered.
        EXPECT_TRUE(std::isinf(m.resources->MissingRessources(ResourceType::Gems, bad)));
        m.resources->RemoveResources(ResourceType::Gems, bad);
        EXPECT_EQ(Amount(ResourceType::Gems), CurrencyAmount::kMaxExact);
        if (bad == -1.0) continue;  // a negative add or set is allowed
        m.resources->AddResources(ResourceType::Gems, bad);
        m.resources->SetAmount(ResourceType::Gems, bad);
        // Xp also converts its amount to an integer, and in C++ that conversion is undefined for
        // NaN, infinity or a value too large for the type. The refusal therefore has to come
        // before the conversion; the experience check after the loop covers it.
        m.resources->AddResources(ResourceType::Xp, bad);
        EXPECT_EQ(Amount(ResourceType::Gems), CurrencyAmount::kMaxExact);
    }
    // An add that would carry the wallet past the exact range is refused too.
    m.resources->AddResources(ResourceType::Gems, 1);
    EXPECT_EQ(Amount(ResourceType::Gems), CurrencyAmount::kMaxExact);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(m.levels->currentXP, xp);
    // The refused Xp adds must not leave an unlock mark behind either, so a rejected amount has no
    // side effect in the preferences.
    EXPECT_FALSE(Prefs().HasKey("resourceUnlockedXp"));
    EXPECT_EQ(Amount(ResourceType::Xp), 0);
}

TEST_F(Currencies, AmountsBeyondThirtyTwoBitsSurviveARestartExactly) {
    const double price = 8.61e12;  // the dearest upgrade
    // A 32-bit integer cannot hold this amount, and a 32-bit real would lose the final 1. A double
    // keeps it, so taking the price away leaves exactly 1.
    m.resources->SetAmount(ResourceType::Gems, price + 1);
    ASSERT_TRUE(m.resources->AreRessourcesAvailable(ResourceType::Gems, price));
    m.resources->RemoveResources(ResourceType::Gems, price);
    EXPECT_EQ(Amount(ResourceType::Gems), 1);
    // This is 2^24 + 1, the first whole number a 32-bit real cannot represent; stored as one it
    // would come back as 16777216.
    m.resources->AddResources(ResourceType::Meat, 16777217);  // not a 32-bit real
    Restart();
    // The managers are built anew after the restart, so the amounts below come from what was saved
    // and not from the earlier objects.
    m = BuildManagers();
    EXPECT_EQ(Amount(ResourceType::Gems), 1);
    EXPECT_EQ(Amount(ResourceType::Meat), 16777217);

    // Older stores held the amount as a 32-bit real; a damaged value is reported and seeded again.
    Prefs().SetFloat("resourceAmountTeeth", 2.5f);
    // The older numeric form is still readable, and 2.5 is exact in both widths, so plain equality
    // holds.
    EXPECT_EQ(Amount(ResourceType::Teeth), 2.5);
    Prefs().SetString("resourceAmountTeeth", "lots");
    // The capture has to start before the amount is read, because the read itself finds the
    // damaged text, reports it and falls back to the seed.
    engine::LogCapture capture;
    EXPECT_EQ(Amount(ResourceType::Teeth), 0);  // the shipped seed
    EXPECT_TRUE(capture->Contains("The preference key resourceAmountTeeth holds no usable amount; it is seeded again."));
}

TEST_F(Currencies, AnEntryNamedEggsIsFoundAsTeethAndKeepsThatName) {
    auto data = std::make_shared<ResourcesData>();
    // The entry for Teeth sits at index 1 under another name, and there is no entry for Meat. Both
    // gaps are used below.
    for (const char* name : {"Gems", "Eggs"}) {
        data->Ressources.push_back(std::make_shared<ResourcesTypes>());
        data->Ressources.back()->name = name;
    }
    m.resources->resourcesData = data;
    m.resources->AddResources(ResourceType::Teeth, 3);
    // The entry is renamed in the shared data object itself, so the change shows through the
    // pointer kept here. The preference key is built from the new name.
    EXPECT_EQ(data->Ressources[1]->name, "Teeth");
    // The amount is stored as text, which is how large values keep their digits.
    EXPECT_EQ(Prefs().GetString("resourceAmountTeeth"), "3");

    engine::LogCapture capture;
    changes.clear();
    // A currency without an entry in the data is refused: no event is raised and the log tells the
    // maintainer to update the list.
    m.resources->AddResources(ResourceType::Meat, 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(capture->Contains("Meat Notfound Update The enum of ResourceTypes"));
}

// Builds two live counters and two loose texts. The pointers are set inside the scene callback and
// stay valid while that scene lives.
class Counters : public economytest::EconomyScene {
protected:
    Managers m;
    ResourceObjectUI* purple = nullptr;
    ResourceObjectUI* gems = nullptr;
    engine::Text* secondGemsText = nullptr;
    engine::Text* xpText = nullptr;

    // The canvas group and layout element sit on the counter's own object, where the tests look
    // for them to see whether it is hidden; the text sits on a child.
    ResourceObjectUI* AddCounter(ResourceType type) {
        SceneObject* o = SceneObject::Create("Counter");
        o->AddComponent<engine::CanvasGroup>();
        o->AddComponent<engine::LayoutElement>();
        auto* ui = o->AddComponent<ResourceObjectUI>();
        ui->resourceType = type;
        ui->resourceText = SceneObject::Create("Text", o)->AddComponent<engine::Text>();
        return ui;
    }
    void SetUp() override {
        m = BuildManagers([this] {
            purple = AddCounter(ResourceType::purpleFragment);
            purple->hideObject = true;
            gems = AddCounter(ResourceType::Gems);
            gems->hideIfNull = true;
            secondGemsText = SceneObject::Create("Text")->AddComponent<engine::Text>();
            xpText = SceneObject::Create("Text")->AddComponent<engine::Text>();
        });
        // Order matters: the counter's own text is listed first for Gems and the loose text
        // second, and the bounce test relies on that.
        m.resources->resources = {{ResourceType::Gems, gems->resourceText},
                                  {ResourceType::Gems, secondGemsText},
                                  {ResourceType::Xp, xpText}};
        // At sixty frames a second, four frames are about 0.067 s; three would only just reach the
        // 0.05 s delay.
        Frames(4);  // the counters subscribe 0.05 s after they were enabled
    }
    static float Alpha(ResourceObjectUI* ui) { return ui->GetComponent<engine::CanvasGroup>()->Alpha(); }
    // A text counts as bouncing while a rest scale is recorded for its object.
    static bool Bouncing(engine::Text* text) { return BounceRestScales::Find(*text->Owner()).has_value(); }
};

TEST_F(Counters, ShowAmountsAndTheSpecialCurrencyOnceGained) {
    EXPECT_EQ(gems->resourceText->GetText(), "10");  // the shipped seed
    EXPECT_EQ(Alpha(purple), 0);
    // Adding zero is enough to unlock the currency: the flag is written, the counter becomes
    // visible and it takes part in the layout again.
    m.resources->AddResources(ResourceType::purpleFragment, 0);
    EXPECT_EQ(Prefs().GetInt("resourceUnlockedpurpleFragment"), 1);
    EXPECT_EQ(Alpha(purple), 1);
    EXPECT_FALSE(purple->GetComponent<engine::LayoutElement>()->IgnoreLayout());

    m.resources->SetAmount(ResourceType::Gems, 1.5e6);
    EXPECT_EQ(gems->resourceText->GetText(), "1.50M");
    // A counter with hideIfNull disappears at a zero balance and also leaves the layout, so its
    // neighbours close the gap.
    m.resources->SetAmount(ResourceType::Gems, 0);
    EXPECT_EQ(Alpha(gems), 0);
    EXPECT_TRUE(gems->GetComponent<engine::LayoutElement>()->IgnoreLayout());

    gems->SetEnabled(false);  // unsubscribed
    m.resources->SetAmount(ResourceType::Gems, 7);
    // The text still shows the earlier 0 although the balance is now 7, which proves that the
    // disabled counter no longer listens.
    EXPECT_EQ(gems->resourceText->GetText(), "0");
}

TEST_F(Counters, AChangeBouncesOnlyTheFirstCounterTextOfItsCurrencyAndNeverXp) {
    m.resources->AddResources(ResourceType::Gems, 1);
    m.resources->AddResources(ResourceType::Xp, 1);
    EXPECT_TRUE(Bouncing(gems->resourceText.Get()));
    EXPECT_FALSE(Bouncing(secondGemsText));
    EXPECT_FALSE(Bouncing(xpText));
    Frames(10);
    EXPECT_FALSE(Bouncing(gems->resourceText.Get()));
    // Exact equality is intended: once the bounce ends, the scale must be back at its rest value,
    // or repeated bounces would drift.
    EXPECT_EQ(gems->resourceText->GetTransform().LocalScale(), engine::Vector3::One());
}

}  // namespace
