// The rewarded offers on the shipped default level, in the app's runtime with the kit's offline ads service:
// the autopilot, as a player who likes videos, takes the gift chest offered when it leaves the base, watches
// its video and collects it, once.
#include <gtest/gtest.h>

#include <string>

#include "core/design/game_data.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/storage/files.h"
#include "game/autopilot_ads.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/main_scene_play.h"
#include "tests/support/rewarded_kit.h"

using namespace gameplay;

namespace game {
namespace {

class AdOffersPlay : public testsupport::MainScenePlay {
protected:
    AdOfferPilot* Offers() {
        for (const auto& system : Eng().Systems())
            if (auto* offers = dynamic_cast<AdOfferPilot*>(system.get())) return offers;
        return nullptr;
    }
    int Count(const std::string& part) {
        const std::string log = engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
        int n = 0;
        for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(AdOffersPlay, TheAutopilotWatchesTheGiftChestsVideoAndCollectsItOnce) {
    engine::OfflineAdsSettings service;
    service.watchSeconds = 1.0;
    testsupport::AddRewardedKit(Eng(), DataPath(), service);
    Frames(1);
    GameManager::Instance()->GetGameData()->areas.at(1).SetIsUnlocked(true);
    AdOfferPilot* offers = Offers();
    ASSERT_NE(offers, nullptr);
    UIManager* ui = UIManager::Instance();
    ResourcesManager* resources = ResourcesManager::Instance();

    ASSERT_TRUE(RunUntil([&] { return offers->ChestsOpened() >= 1; }, 240)) << "no gift chest was taken";
    const ResourceType type = ui->giftType;
    const double before = resources->AvailableAmount(type);
    const double amount = static_cast<double>(ui->amountGift);
    ASSERT_TRUE(RunUntil([&] { return resources->AvailableAmount(type) > before; }, 20)) << "the chest was not paid";
    EXPECT_DOUBLE_EQ(resources->AvailableAmount(type), before + amount);
    EXPECT_GE(offers->VideosAsked(), 1);
    EXPECT_GE(Count(R"("call":"shown","unit":"rewarded/rewarded-main","outcome":"reward")"), 1);
    EXPECT_GE(Count(R"("id":"Rewardedchest)"), 1);
}

}  // namespace
}  // namespace game
