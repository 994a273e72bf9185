/*
 * Checks a bot's cargo amount, the gauge that shows it and the stock it carries. The fixture gives
 * the bot a capacity of 4 and runs one step so that its start is over; the tests then change cargo
 * or stock directly and read back the amount, slider, text and sprite.
 */
#include "core/bots/mini_bot_properties.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/bot_scene.h"

using namespace gameplay;
using bottest::SceneObject;
using bottest::Vector3;

namespace {

// Fractions are cut off, not rounded: 9.99 of 10.5 reads 9/10, so the text does not show a load
// the bot has yet to reach.
TEST(MiniBotCargoText, ShowsTheWholePartsOfCargoAndCapacity) {
    struct Case {
        float cargo;
        float capacity;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{2.7f, 10, "CARGO (2/10)"}, {0, 4, "CARGO (0/4)"}, {9.99f, 10.5f, "CARGO (9/10)"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MiniBotProperties::CargoText(c.cargo, c.capacity), c.text);
    }
}

class MiniBotPropertiesTest : public bottest::BotScene {
protected:
    void SetUp() override {
        BuildCatchLevel();
        bot = PlaceBot(MiniBotType::Catcher, {3, creaturetest::kGround, 3}, 4);
        Steps(1);
        cargo = Cargo(bot);
    }
    SceneObject* bot = nullptr;
    MiniBotProperties* cargo = nullptr;
};

TEST_F(MiniBotPropertiesTest, CargoStaysWithinTheKindsCapacityAndTheGaugeShowsIt) {
    cargo->AddCargo(3);
    EXPECT_EQ(cargo->cargoFill->Sprite(), cargo->cargoFillNormal);
    // 3 + 3 would be 6 but stops at the capacity of 4, and the fill changes to its full sprite.
    // Removing 10 later stops at 0 in the same way.
    cargo->AddCargo(3);
    EXPECT_FLOAT_EQ(cargo->currentCargo, 4);
    EXPECT_TRUE(cargo->IsMaxCargo());
    EXPECT_EQ(cargo->cargoFill->Sprite(), cargo->cargoFillMax);
    EXPECT_FLOAT_EQ(cargo->cargoSlider->MaxValue(), 4);
    EXPECT_FLOAT_EQ(cargo->cargoSlider->Value(), 4);
    EXPECT_EQ(cargo->currentCargoText->GetText(), "CARGO (4/4)");
    cargo->RemoveCargo(10);
    EXPECT_FLOAT_EQ(cargo->currentCargo, 0);
    EXPECT_EQ(cargo->cargoFill->Sprite(), cargo->cargoFillNormal);
    // A larger shared capacity reaches the bot at once.
    cargo->property->maxCargo = 6;
    cargo->AddCargo(5);
    EXPECT_FLOAT_EQ(cargo->GetRemainingCargoCapacity(), 1);
}

// A refresh in mid-bounce finds the gauge at a passing scale. Taking that as the rest scale would
// leave it a little off after every interruption, so it must settle at the original one.
TEST_F(MiniBotPropertiesTest, TheGaugeComesBackToItsRestScaleAfterRefreshesInQuickSuccession) {
    // The bot's start already bounced the gauge once; it stands at unit scale in the template.
    engine::Transform& gauge = cargo->cargoSlider->GetTransform();
    const Vector3 rest{1, 1, 1};
    cargo->AddCargo(1);
    Steps(5);  // mid-bounce
    cargo->AddCargo(1);
    Steps(5);
    cargo->UpdateCargoSlider();
    Steps(50);
    EXPECT_LT(Vector3::Distance(gauge.LocalScale(), rest), 1e-4f);
}

TEST_F(MiniBotPropertiesTest, StockPickedUpWhileTheDeliveryFliesStaysCarried) {
    cargo->AddToStock(ResourceType::Meat, 5);
    cargo->GainAllStock();
    EXPECT_DOUBLE_EQ(cargo->StockAvailable(ResourceType::Meat), 0) << "the delivery takes what it flies at once";
    // Added while the first 5 are still on their way. If the stock were cleared on arrival instead
    // of at the start, these 3 would vanish too.
    cargo->AddToStock(ResourceType::Meat, 3);
    Steps(100);
    EXPECT_DOUBLE_EQ(cargo->StockAvailable(ResourceType::Meat), 3);
}

}  // namespace
