/*
 * Checks that carried resources are kept in a list with one entry per currency and mirrored in
 * three UI slots. Adding merges into an existing entry or appends a new one that takes the first
 * free slot, and emptying an entry erases it and releases its slot. List order and slot order can
 * therefore differ, and an entry may have no slot.
 */
#include "core/player/stock_manager.h"

#include <gtest/gtest.h>

#include "tests/support/delivery_scene.h"

using namespace studio;
using namespace gameplay;

namespace deliverytest {
namespace {

class CarriedStock : public DeliveryScene {
protected:
    void SetUp() override { BuildDelivery(); }
    // The helpers follow the slot's references without a check, so i must be a wired slot, 0 to 2.
    bool SlotShown(int i) const { return stock->stockResourceUI[i].stockObject.Get()->ActiveSelf(); }
    std::string SlotText(int i) const { return stock->stockResourceUI[i].stockText.Get()->GetText(); }
    std::string SlotIcon(int i) const { return stock->stockResourceUI[i].resourceIcon.Get()->Sprite(); }
};

TEST_F(CarriedStock, OneEntryPerCurrencyInTheFirstFreeSlot) {
    stock->AddToStock(ResourceType::Meat, 3);
    stock->AddToStock(ResourceType::Teeth, 2);
    stock->AddToStock(ResourceType::Meat, 4);
    ASSERT_EQ(stock->stockResources.size(), 2u);
    EXPECT_EQ(stock->stockResources[0].type, ResourceType::Meat);
    // The second Meat delivery joins the first, 3 + 4 = 7, and claims no further slot.
    EXPECT_EQ(stock->stockResources[0].stockAmount, 7);
    EXPECT_EQ(stock->stockResources[1].stockAmount, 2);
    EXPECT_TRUE(SlotShown(0));
    EXPECT_EQ(SlotText(0), "7");
    EXPECT_EQ(SlotIcon(0), m.resources->GetIcon(ResourceType::Meat));
    EXPECT_TRUE(SlotShown(1));
    EXPECT_EQ(SlotText(1), "2");
    EXPECT_FALSE(SlotShown(2));
}

TEST_F(CarriedStock, AnEmptiedEntryFreesItsSlotForTheNextCurrency) {
    stock->AddToStock(ResourceType::Meat, 3);
    stock->AddToStock(ResourceType::Teeth, 2);
    stock->AddToStock(ResourceType::Gems, 1);
    // Taking 3 from 3 leaves nothing, so the entry goes and Teeth and Gems move up to list places
    // 0 and 1, while their slots 1 and 2 stay as they were.
    stock->RemoveFromStock(ResourceType::Meat, 3);
    EXPECT_FALSE(SlotShown(0));
    EXPECT_FALSE(stock->stockResourceUI[0].isUsed);
    ASSERT_EQ(stock->stockResources.size(), 2u);

    stock->AddToStock(ResourceType::Gears, 5);
    ASSERT_EQ(stock->stockResources.size(), 3u);
    EXPECT_EQ(stock->stockResources[2].type, ResourceType::Gears);  // list keeps creation order
    EXPECT_TRUE(SlotShown(0));                                      // but takes the freed first slot
    EXPECT_EQ(SlotText(0), "5");
    EXPECT_EQ(SlotText(1), "2");
}

TEST_F(CarriedStock, RemovingAnUncarriedCurrencyChangesNothing) {
    stock->AddToStock(ResourceType::Meat, 3);
    stock->RemoveFromStock(ResourceType::Teeth, 2);
    ASSERT_EQ(stock->stockResources.size(), 1u);
    // Neither a negative entry nor a claimed slot may result from the failed removal.
    EXPECT_EQ(stock->stockResources[0].stockAmount, 3);
    EXPECT_FALSE(SlotShown(1));
    EXPECT_FALSE(stock->stockResourceUI[1].isUsed);
}

TEST_F(CarriedStock, CurrenciesBeyondTheSlotsAreCarriedUnshownAndLostAtDeath) {
    for (ResourceType type : {ResourceType::Meat, ResourceType::Teeth, ResourceType::Gems, ResourceType::Gears})
        stock->AddToStock(type, 2);
    ASSERT_EQ(stock->stockResources.size(), 4u);
    EXPECT_EQ(stock->StockAvailable(ResourceType::Gears), 2);
    // The fourth entry holds an empty slot reference, so code that refreshes the display has to
    // test for it before use.
    EXPECT_FALSE(stock->stockResources[3].stockResourceUI.stockObject);

    stock->LoseAllStock();
    EXPECT_TRUE(stock->stockResources.empty());
    // Losing everything must release the slots as well as hide them, or later currencies would
    // find none free.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SlotShown(i));
        EXPECT_FALSE(stock->stockResourceUI[i].isUsed);
    }
}

}  // namespace
}  // namespace deliverytest
