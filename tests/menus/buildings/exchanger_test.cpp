// The exchanger menu: the offers of the zone opened, and trades.
#include <gtest/gtest.h>

#include "menus/buildings/exchanger_manager.h"
#include "tests/menus/buildings/building_scene.h"

using namespace gameplay;
using buildingtest::BuildingScene;

namespace {

const std::string kRows = std::string(game::BuildingMenus::kExchangerRowsPath) + "/";

class ExchangerMenu : public BuildingScene {
protected:
    double gems = 0;  // held at the start

    void SetUp() override {
        Launch();
        gems = Held(ResourceType::Gems);
    }
    void Open() {
        // The offers are passed at opening, so a test can replace them after Launch and still see
        // its own rows.
        ui->ActivateExchangerMenu(true, offers);
        Frames(1);  // the rows' start attaches their buttons' actions
    }
};

TEST_F(ExchangerMenu, ShowsOneRowPerOfferOfTheZone) {
    // One amount above a thousand and one below it cover both number styles: 1500 is shortened to
    // "1.50K", while 5 stays as it is.
    offers = {{ResourceType::Meat, 1500, ResourceType::Gems, 5}, {ResourceType::Teeth, 20, ResourceType::Gems, 2}};
    Open();
    EXPECT_TRUE(Shown(kRows + "Offer0"));
    EXPECT_TRUE(Shown(kRows + "Offer1"));
    EXPECT_FALSE(Shown(kRows + "Offer2"));
    EXPECT_FALSE(Shown(kRows + "Offer3"));
    EXPECT_EQ(Label(kRows + "Offer0/Give"), "1.50K");
    EXPECT_EQ(Label(kRows + "Offer0/Receive"), "5");
}

// One wallet of Meat against an offer that costs 100, and whether the trade should go through.
struct TradeCase {
    const char* name;
    double held;
    bool trades;
};
// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const TradeCase& c, std::ostream* os) { *os << c.name; }

class ExchangerTrade : public ExchangerMenu, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(ExchangerTrade, TradesOnlyTheAmountHeld) {
    const TradeCase& c = GetParam();
    // Set before opening, because the row is judged against the wallet when the menu opens.
    Hold(ResourceType::Meat, c.held);
    offers = {{ResourceType::Meat, 100, ResourceType::Gems, 5}};
    Open();
    EXPECT_EQ(Enabled(kRows + "Offer0/Button"), c.trades);
    // The result is ignored on purpose: in the short case the button is disabled, and the same
    // checks below must then find nothing changed.
    Click(kRows + "Offer0/Button");
    Settle();
    // With 250 held the trade leaves 150; with 99 held all 99 stay.
    EXPECT_EQ(Held(ResourceType::Meat), c.trades ? c.held - 100 : c.held);
    EXPECT_EQ(Held(ResourceType::Gems), gems + (c.trades ? 5.0 : 0.0));
    QuestManager* quests = QuestManager::Instance();
    // The quest counts the resource given away, 100 Meat, not the Gems received.
    EXPECT_EQ(quests->ReportedAmount(QuestsTypes::ExchangeResources, ResourceType::Meat), c.trades ? 100 : 0);
}

// The amounts sit just below, at and above the price of 100, so an off-by-one in the comparison
// would show.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangerTrade,
                         ::testing::Values(TradeCase{"OneShort", 99, false}, TradeCase{"Exactly", 100, true},
                                           TradeCase{"More", 250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangerMenu, ATradeWhoseFundsWereSpentDuringItsBounceMintsNothing) {
    Hold(ResourceType::Meat, 100);
    offers = {{ResourceType::Meat, 100, ResourceType::Gems, 5}};
    Open();
    // The press only starts the bounce, and the trade is settled at its end. Spending 60 in
    // between leaves 40, less than the 100 needed, so neither side of the trade may happen.
    ASSERT_TRUE(Click(kRows + "Offer0/Button"));
    m.resources->RemoveResources(ResourceType::Meat, 60);
    Settle();
    EXPECT_EQ(Held(ResourceType::Meat), 40.0);
    EXPECT_EQ(Held(ResourceType::Gems), gems);
    // The row is enabled at opening and must follow the wallet down without being opened again.
    EXPECT_FALSE(Enabled(kRows + "Offer0/Button"));
}

}  // namespace
