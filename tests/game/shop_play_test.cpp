/*
 * Plays one long shop visit on the main scene: takes two packs, collects their reward popups,
 * wears an unlocked skin, then reloads and checks that gems and skin are kept. Input goes through
 * the click dispatcher by object path, and frames run after each click so that the interface can
 * react before the next check. Gems are compared with the balance at the start, so the starting
 * amount does not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/economy/resources_manager.h"
#include "core/player/player_skin.h"
#include "core/world/layers.h"
#include "engine/core/scene_query.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/game_scenes.h"
#include "game/menu_interface.h"
#include "game/runtime.h"
#include "game/shop_interface.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {
namespace {

// The shipped level in the app's runtime, played through clicks as a player would.
class ShopPlay : public testsupport::GameFixture {
protected:
    ShopPlay() {
        RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.firstScene = kMainSceneIndex;
        runtime_ = BuildRuntime(Eng(), std::move(options));
        Frames(30);
    }

    // A missing object or one without a button counts as not clickable, so callers can ask about
    // popups that may not be there.
    bool CanClick(const std::string& path) const {
        engine::SceneObject* object = engine::FindObject(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && engine::ClickDispatcher::CanClick(*button);
    }
    // Clicks, then lets the interface settle for a quarter second.
    bool Click(const std::string& path) {
        // The result is taken before the frames run, because the click may close or change the
        // very object it hit.
        const bool clicked = engine::ClickDispatcher::Click(path);
        Frames(15);
        return clicked;
    }
    // Popups are taken one after another until no collect button can be clicked. Each successful
    // click adds 1, and the loop ends once ten are counted, so a popup that keeps coming back
    // shows up as a wrong count.
    int CollectAll() {
        int collected = 0;
        while (CanClick(std::string(MenuInterface::kRewardCollectPath)) && collected < 10)
            collected += Click(std::string(MenuInterface::kRewardCollectPath));
        return collected;
    }
    std::string TextAt(const std::string& path) const {
        engine::SceneObject* object = engine::FindObject(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    double Gems() { return ResourcesManager::Instance()->AvailableAmount(ResourceType::Gems); }

    std::unique_ptr<Runtime> runtime_;
};

TEST_F(ShopPlay, PacksTakenInTheShopAndTheSkinPickedSurviveARestart) {
    const double gems = Gems();
    ASSERT_TRUE(Click(std::string(ShopInterface::kShopButtonPath)));
    const std::string starter = std::string(ShopInterface::kOffersPath) + "/starterPack";
    EXPECT_EQ(TextAt(starter + "/Title"), "Starter Pack");
    EXPECT_EQ(TextAt(starter + "/Rewards/Gems/Amount"), "200");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The seconds are left out because frames have already run since the shop was opened.
    EXPECT_EQ(TextAt(starter + "/Timer").rfind("LIMITED TIME:23:59:", 0), 0u) << TextAt(starter + "/Timer");

    ASSERT_TRUE(Click(ShopInterface::OfferButtonPath(IAP_Type::starterPack)));
    EXPECT_EQ(CollectAll(), 3);
    ASSERT_TRUE(Click(ShopInterface::OfferButtonPath(IAP_Type::premiumOffer)));
    EXPECT_EQ(CollectAll(), 3);
    // The total over both packs: the starter pack lists 200 gems, which leaves 500 for the premium
    // offer.
    EXPECT_EQ(Gems() - gems, 700);
    ASSERT_TRUE(Click(std::string(ShopInterface::kShopClosePath)));

    ASSERT_TRUE(Click(std::string(ShopInterface::kSkinsButtonPath)));
    EXPECT_FALSE(CanClick(ShopInterface::ProfileButtonPath(1)));  // locked
    ASSERT_TRUE(Click(ShopInterface::ProfileButtonPath(0)));
    ASSERT_TRUE(Click(ShopInterface::ProfileButtonPath(3)));  // unlocked by the premium offer
    EXPECT_EQ(Prefs().GetInt("currentSkin"), 3);

    // A restart: what was flushed, and a fresh main scene.
    ASSERT_TRUE(Prefs().Save());
    // Must come after the save and before the scene loads, so that the new scene's objects start
    // from what is on disk instead of values held in memory.
    ReopenPreferences();
    Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    Frames(30);
    EXPECT_EQ(Prefs().GetInt("SpiderUnlocked3"), 1);
    // Looked up after the reload, as the scene's objects have been built anew.
    engine::SceneObject* spider = engine::FindWithTag(Tags::Player);
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(spider->GetComponent<PlayerSkin>()->currentSkin, 3);
    // Finds the body object of a skin under the player, or null when a link of the path is
    // missing.
    auto body = [&](std::string_view skin) {
        engine::Transform* holder = spider->GetTransform().Find("Skins");
        engine::Transform* owner = holder ? holder->Find(skin) : nullptr;
        return owner ? owner->Find("Body") : nullptr;
    };
    ASSERT_NE(body("Royal"), nullptr);
    // Reads each body's own active flag: the worn skin's body is on and the other one is off.
    EXPECT_TRUE(body("Royal")->Owner().ActiveSelf());
    EXPECT_FALSE(body("Classic")->Owner().ActiveSelf());
    // The spider's body is the box the level gives the worn skin.
    auto* box = spider->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (engine::Vector3{1.3f, 0.8f, 1.5f}));
    EXPECT_EQ(box->Center(), (engine::Vector3{0, 0.4f, 0}));
    // The same difference as before the restart: the gems were neither lost nor granted a second
    // time.
    EXPECT_EQ(Gems() - gems, 700);
}

}  // namespace
}  // namespace game
