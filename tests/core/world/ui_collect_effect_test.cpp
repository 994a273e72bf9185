/*
 * Checks that handing over a stock pays the wallet in full at once, while the flying icons are
 * decoration. GainAllStock empties the stock, pays, reports quest progress and starts the icons of
 * the collect effect. The tests then interrupt that flow with repeated deliveries, a hidden
 * effect, an Xp entry or a second carrier, and compare wallet differences and report counts.
 */
#include "core/world/ui_collect_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/bots/mini_bot_properties.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "tests/support/delivery_scene.h"

using namespace studio;
using namespace gameplay;

namespace deliverytest {
namespace {

class Delivery : public DeliveryScene {
protected:
    void SetUp() override { BuildDelivery(); }
};

TEST_F(Delivery, TheWholeAmountIsPaidAtTheHandOverAndTheIconsOnlyFly) {
    struct Case {
        ResourceType type;
        int64_t carried;
        size_t icons;
    };
    // The icon count follows the amount up to 6: 1 gives 1 and 2 gives 2, while 7 and 14 both give
    // 6. The amount paid does not depend on it.
    const std::vector<Case> cases = {
        {ResourceType::Meat, 14, 6},
        {ResourceType::Gems, 1, 1},
        {ResourceType::Teeth, 7, 6},
        {ResourceType::whiteFragment, 2, 2},  // no counter: flies to the fragment button
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(EnumName(test.type)));
        const double before = Wallet(test.type);
        // A new capture per case, opened before the delivery, keeps the log lines of earlier cases
        // from matching.
        engine::LogCapture capture;
        stock->AddToStock(test.type, test.carried);
        stock->GainAllStock();
        EXPECT_EQ(Wallet(test.type) - before, test.carried);
        // The " (" after the amount closes the number, so an expected +1 cannot match a line that
        // says +14.
        EXPECT_TRUE(capture->ContainsPrefix("Delivery paid: " + std::string(EnumName(test.type)) + " +" +
                                            std::to_string(test.carried) + " ("));
        EXPECT_EQ(effect->FlightsInProgress(), test.icons);
        // Arrivals also lets the time pass, 0.7 s here, so it must come before the checks that the
        // icons and the burst target are gone.
        EXPECT_TRUE(Arrivals(test.type, 0.05 * 6 + 0.3 + 0.1).empty()) << "the landing icons pay nothing more";
        EXPECT_EQ(effect->FlightsInProgress(), 0u);
        EXPECT_EQ(engine::FindObject(kIconTemplate), nullptr);
        EXPECT_EQ(engine::FindObject(std::string(UICollectEffect::kBurstTargetName)), nullptr);
    }
}

// Reports count currencies, not icons: 14 Meat fly as 6 icons but give one report with the amount
// 14. The 60 frames let the icons land to show that landing adds no report.
TEST_F(Delivery, QuestProgressIsReportedOncePerCurrencyWhenTheDeliveryStarts) {
    stock->AddToStock(ResourceType::Meat, 14);
    stock->AddToStock(ResourceType::Teeth, 3);
    stock->GainAllStock();
    const QuestManager* quests = QuestManager::Instance();
    EXPECT_EQ(CollectReports(), 2);
    EXPECT_EQ(quests->ReportCount(QuestsTypes::CollectResources, ResourceType::Meat), 1);
    EXPECT_EQ(quests->ReportedAmount(QuestsTypes::CollectResources, ResourceType::Meat), 14);
    EXPECT_EQ(quests->ReportCount(QuestsTypes::CollectResources, ResourceType::Teeth), 1);
    EXPECT_EQ(quests->ReportedAmount(QuestsTypes::CollectResources, ResourceType::Teeth), 3);
    Frames(60);
    EXPECT_EQ(CollectReports(), 2);
}

// A second delivery while the icons of the first still fly (the spider leaving and re-entering the base, or
// two of its colliders entering at once) must not pay the same stock again.
TEST_F(Delivery, AStockIsPaidOnceWhateverNumberOfDeliveriesStart) {
    // The gaps cover a second call in the same frame, one after 0.05 s and one after about 0.33 s.
    // A double payment would show as 28 instead of 14.
    for (int framesBetween : {0, 3, 20}) {
        SCOPED_TRACE(framesBetween);
        const double before = Wallet(ResourceType::Meat);
        stock->AddToStock(ResourceType::Meat, 14);
        stock->GainAllStock();
        Frames(framesBetween);
        stock->GainAllStock();
        Frames(60);
        EXPECT_EQ(Wallet(ResourceType::Meat) - before, 14);
        EXPECT_TRUE(stock->stockResources.empty());
    }
    // One report per round of the loop; the second call of a round finds an empty stock and must
    // report nothing.
    EXPECT_EQ(CollectReports(), 3);
}

TEST_F(Delivery, IconsInFlightGoWithTheEffect) {
    const double before = Wallet(ResourceType::Meat);
    stock->AddToStock(ResourceType::Meat, 14);
    stock->GainAllStock();
    Frames(10);  // some icons have arrived
    // Switching the effect off in mid-flight removes the remaining icons. The wallet already holds
    // the 14, so nothing is lost with them.
    effect->Owner()->SetActive(false);
    EXPECT_EQ(Wallet(ResourceType::Meat) - before, 14);
    EXPECT_EQ(effect->FlightsInProgress(), 0u);
    EXPECT_EQ(engine::FindObject(kIconTemplate), nullptr);
}

// A sequence hides the stock counter; a delivery that starts meanwhile flies no icon and still pays it all.
TEST_F(Delivery, ADeliveryWhileTheCounterIsHiddenPaysAtOnce) {
    const double before = Wallet(ResourceType::Meat);
    // Here the effect is off before the delivery starts, so the payment cannot depend on the
    // effect being able to run.
    effect->Owner()->SetActive(false);
    stock->AddToStock(ResourceType::Meat, 14);
    stock->GainAllStock();
    EXPECT_EQ(Wallet(ResourceType::Meat) - before, 14);
    EXPECT_EQ(effect->FlightsInProgress(), 0u);
    EXPECT_EQ(engine::FindObject(kIconTemplate), nullptr);
    EXPECT_EQ(engine::FindObject(std::string(UICollectEffect::kBurstTargetName)), nullptr);
}

TEST_F(Delivery, XpEndsTheWalkAndABotDeliversFromItsOwnStock) {
    // Put straight into the list so that it stands ahead of the Meat. The walk over the stock
    // stops at an Xp entry, so the 4 Meat behind it stay unpaid and unreported.
    stock->stockResources.push_back({ResourceType::Xp, 5, {}});
    stock->AddToStock(ResourceType::Meat, 4);
    stock->GainAllStock();
    EXPECT_EQ(CollectReports(), 0);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Meat), 4);

    engine::SceneObject* bot = engine::SceneObject::Create("Bot");
    auto* botStock = bot->AddComponent<MiniBotProperties>();
    // The bot carries its own stock and its own effect on one object, and its delivery must use
    // these and not the spider's.
    auto* botEffect = bot->AddComponent<UICollectEffect>();
    botEffect->imagePrefab = kIconTemplate;
    botStock->AddToStock(ResourceType::Gems, 3);
    const double before = Wallet(ResourceType::Gems);
    botStock->GainAllStock();
    // The stock is emptied within the call, before the icons have had a frame to fly.
    EXPECT_EQ(botStock->StockAvailable(ResourceType::Gems), 0);
    Frames(60);
    EXPECT_EQ(Wallet(ResourceType::Gems) - before, 3);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Meat), 4);  // the spider's stock is untouched
}

}  // namespace
}  // namespace deliverytest
