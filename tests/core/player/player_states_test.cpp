/*
 * Runs a spider's player state through start-up, damage, cargo, upgrades, death, pack offers and
 * healing, and reads the results from bars, toasts, pop-ups and stored preferences. Data that the
 * start step reads is set before BuildPlayer, which creates the scene and runs one frame. Time
 * then advances through Frames in eighths of a second, so a wait can be checked to the exact
 * frame. A death hangs on the sequence manager: the tests raise its finished flag by hand, the
 * respawn follows in the next frame, and the death count and offers about a second later.
 */
#include "core/player/player_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/player/catch_range.h"
#include "core/creatures/floating_text.h"
#include "core/player/new_spider_controller.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "core/shop/iap_manager.h"
#include "menus/interface/notification_manager.h"
#include "core/sequences/sequence_manager.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/spider_fixture.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;
using engine::Vector3;
using Pack = IAPManager::IAP_Type;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary: eight frames make a second

// The constructor prepares what must exist before the scene, BuildPlayer makes the scene, and the
// pointers at the end stay null until it has run.
class PlayerStatesTest : public spidertest::SpiderFixture {
protected:
    PlayerStatesTest() {
        gameData->respawnZone = {3, 0, -2};
        // Floating numbers: a text under the root, signed.
        Eng().Templates().Register("DamageText", {"DamageText"}, [] {
            // The template has to carry a FloatingText whose damageText is set, because
            // FloatingNumbers reads that label without a null check.
            SceneObject* root = SceneObject::Create("DamageText");
            auto* floating = root->AddComponent<FloatingText>();
            floating->sign = "-";
            floating->damageText = SceneObject::Create("Label", root)->AddComponent<engine::Text>();
            return root;
        });
    }

    void BuildPlayer() {
        Build([this] {
            AddGameManager();
            AddFloor();
            sequences = SceneObject::Create("Sequences")->AddComponent<SequenceManager>();
            // A death chain that would outlast every test: the tests end it through the finished flag.
            SequenceChain death;
            death.ChainName = "Death";
            Sequence step;
            // At a million seconds the step cannot run out by itself, so a respawn in these tests
            // comes from the flag and not from elapsed time.
            step.sequenceDuration = 1e6f;
            death.Sequences->push_back(step);
            sequences->Chains.push_back(death);
            toasts = SceneObject::Create("Toasts")->AddComponent<NotificationManager>();
            toasts->NotifText = SceneObject::Create("Toast")->AddComponent<engine::Text>();
            shop = SceneObject::Create("Shop")->AddComponent<IAPManager>();
            for (Pack pack : {Pack::starterPack, Pack::limitedPack, Pack::premiumOffer}) {
                // The three packs get a full countdown of 600 seconds, which is the value the
                // offer test expects for a pack with no stored time left.
                shop->GetIAPInfo(pack).isTimerPack = true;
                shop->GetIAPInfo(pack).packInitialTime = 600;
            }
            ui = SceneObject::Create("UI")->AddComponent<UIManager>();
            stock = SceneObject::Create("Stock")->AddComponent<StockManager>();
            stick = AddJoystick();
            // A threshold other than 0 makes both effects visible: death sets it to 0 and the
            // respawn brings 0.25 back.
            stick->MoveThreshold = 0.25f;
            hud = SceneObject::Create("Hud");

            SceneObject* spider = SceneObject::Create("Spider");
            controller = spider->AddComponent<NewSpiderController>();
            controller->GroundMask = Layers::Mask(Layers::Ground);
            range = spider->AddComponent<CatchRange>();
            spider->AddComponent<SilkController>();
            states = spider->AddComponent<PlayerStates>();
            states->healthSlider = hud->AddComponent<engine::Slider>();
            states->cargoSlider = SceneObject::Create("CargoBar", hud)->AddComponent<engine::Slider>();
            states->currentHealthText = SceneObject::Create("HealthText", hud)->AddComponent<engine::Text>();
            states->currentCargoText = SceneObject::Create("CargoText", hud)->AddComponent<engine::Text>();
            states->cargoFillImage = SceneObject::Create("CargoFill", hud)->AddComponent<engine::Image>();
            states->cargoFillNormal = "fill";
            states->cargoFillMax = "fillFull";
            states->healthBarAnim = SceneObject::Create("HealthAnim", hud)->AddComponent<engine::Animator>();
            states->floatingTextPrefabRemove = "DamageText";
            states->DeathChainName = "Death";
            states->DeathText = "Eaten!";
            // The health slider sits on this object and the other bar parts are its children, so
            // hiding it on death takes the whole display away.
            states->objectToDisableonDeath = {hud};
        });
        // This frame runs the start step, which places the spider and loads its values. Data
        // changed afterwards needs LoadStatesData or an upgrade to take effect.
        Frames(1, kFrame);
    }

    std::string HealthText() const { return states->currentHealthText->GetText(); }
    std::string CargoText() const { return states->currentCargoText->GetText(); }
    // The texts of the floating numbers in the scene, in creation order.
    std::vector<std::string> FloatingNumbers() const {
        std::vector<std::string> out;
        for (FloatingText* f : engine::FindObjectsOfType<FloatingText>()) out.push_back(f->damageText->GetText());
        return out;
    }
    // Kills the spider, ends the death sequence and waits past the follow-up second.
    void DieAndRespawn() {
        // The hit is rounded, so it kills for certain when health is a whole number. With 99.4
        // left it would remove 99 and the spider would live.
        states->TakeDamage(states->currentHealth);
        // A failed ASSERT leaves this helper but not the test that called it, which then carries
        // on with a spider in the wrong state.
        ASSERT_TRUE(states->dead);
        Frames(1, kFrame);
        sequences->isCurrentSeqenceFinished = true;
        // Ten frames are 1.25 seconds: one for the respawn and enough after it for the one-second
        // wait.
        Frames(10, kFrame);  // the respawn, then the follow-up a second later
        // Lowered again so that the next death has to wait for its own sequence instead of finding
        // the flag already raised.
        sequences->isCurrentSeqenceFinished = false;
        ASSERT_FALSE(states->dead);
    }

    SequenceManager* sequences = nullptr;
    NotificationManager* toasts = nullptr;
    IAPManager* shop = nullptr;
    UIManager* ui = nullptr;
    StockManager* stock = nullptr;
    engine::Joystick* stick = nullptr;
    SceneObject* hud = nullptr;
    NewSpiderController* controller = nullptr;
    CatchRange* range = nullptr;
    PlayerStates* states = nullptr;
};

TEST_F(PlayerStatesTest, StartPlacesTheSpiderAndLoadsFullBars) {
    // The capture starts before the build because the healing rate is logged while the player
    // starts.
    engine::LogCapture capture;
    BuildPlayer();
    EXPECT_EQ(PlayerStates::Instance(), states);
    // Compared by distance, since the position may differ from the respawn zone by a rounding
    // error.
    EXPECT_LT(Vector3::Distance(states->GetTransform().Position(), {3, 0, -2}), 1e-5f);
    EXPECT_EQ(states->maxHealth, 100.0f);
    EXPECT_EQ(states->currentHealth, 100.0f);
    EXPECT_EQ(states->maxCargo, 4.0f);
    EXPECT_EQ(HealthText(), "HP (100/100)");
    EXPECT_EQ(CargoText(), "CARGO (0/4)");
    EXPECT_EQ(states->healthSlider->MaxValue(), 100.0f);
    EXPECT_EQ(states->healthSlider->Value(), 100.0f);
    EXPECT_EQ(states->cargoFillImage->Sprite(), "fill");
    EXPECT_TRUE(capture->Contains("Rate 0"));

    // A second player state destroys itself.
    auto* second = SceneObject::Create("Copy")->AddComponent<PlayerStates>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(PlayerStates::Instance(), states);
}

TEST_F(PlayerStatesTest, DamageRoundsHalfToEvenAndShowsTheWholeNumber) {
    BuildPlayer();
    struct Case {
        float damage;
        float removed;
        const char* shown;
    };
    float health = states->currentHealth;
    // Halves go to the even neighbour: 2.5 removes 2 and 3.5 removes 4. A hit of 0.4 removes
    // nothing but still shows a number. The sum of 6 leaves the 94 checked below.
    for (const Case& c : {Case{2.5f, 2, "-2"}, Case{3.5f, 4, "-4"}, Case{0.4f, 0, "-0"}}) {
        SCOPED_TRACE(c.damage);
        states->TakeDamage(c.damage);
        health -= c.removed;
        EXPECT_EQ(states->currentHealth, health);
        EXPECT_EQ(FloatingNumbers().back(), c.shown);
    }
    EXPECT_EQ(HealthText(), "HP (94/100)");
    EXPECT_EQ(states->healthBarAnim->CurrentState(), "Hit");

    // Ignored while damage is off.
    states->canTakeDamage = false;
    states->TakeDamage(50);
    EXPECT_EQ(states->currentHealth, health);
    // Still the three numbers from the loop: an ignored hit shows no text either.
    EXPECT_EQ(FloatingNumbers().size(), 3u);
}

TEST_F(PlayerStatesTest, BarTextsShowWholePartsAndCargoStaysWithinCapacity) {
    BuildPlayer();
    states->currentHealth = 99.9f;
    states->UpdateHealthBar();
    // The text cuts the fraction off instead of rounding, so 99.9 does not read as full health,
    // while the slider keeps the exact value.
    EXPECT_EQ(HealthText(), "HP (99/100)");
    EXPECT_FLOAT_EQ(states->healthSlider->Value(), 99.9f);

    states->AddCargo(2.75f);
    EXPECT_EQ(CargoText(), "CARGO (2/4)");
    EXPECT_EQ(toasts->Shown().Count(), 0);
    states->AddCargo(5);
    // 2.75 + 5 would be 7.75; the surplus over the capacity of 4 is dropped.
    EXPECT_EQ(states->currentCargo, 4.0f);
    EXPECT_TRUE(states->IsMaxCargo());
    EXPECT_EQ(states->cargoFillImage->Sprite(), "fillFull");
    EXPECT_EQ(toasts->NotifText->GetText(), "No Space");
    EXPECT_TRUE(toasts->isShowing);
    states->AddCargo(0);  // every further add while full asks again: dropped while the toast shows
    EXPECT_EQ(toasts->Shown().Count(), 1);
    toasts->Reset();
    states->AddCargo(0);
    EXPECT_EQ(toasts->Shown().Count(), 2);

    states->RemoveCargo(1.5f);
    // 4 - 1.5 leaves 2.5, shown as 2. The free space of 1.5 is worked out from the exact amount,
    // not from the text.
    EXPECT_EQ(CargoText(), "CARGO (2/4)");
    EXPECT_EQ(states->GetRemainingCargoCapacity(), 1.5f);
    EXPECT_EQ(states->cargoFillImage->Sprite(), "fill");
    // Taking 10 from 2.5 stops at 0, so cargo does not go negative.
    states->RemoveCargo(10);
    EXPECT_EQ(states->currentCargo, 0.0f);
}

TEST_F(PlayerStatesTest, LoadingRoundsCapacitiesHalfToEvenAndHealsFully) {
    BuildPlayer();
    struct Case {
        float cargoCapacity, stomach, health, hullUp;
        float maxCargo, maxHealth;
    };
    // The sum is rounded, not its parts: 4.5 + 1 is 5.5 and gives 6, whereas 4.5 alone gives 4. In
    // the last case the negative upgrades count as nothing, so 4 stays 4 and 10.5 becomes 10.
    for (const Case& c : {Case{4.5f, 0, 100, 0, 4, 100}, Case{5.5f, 0, 100, 0, 6, 100},
                          Case{4.5f, 1, 100, 25, 6, 125}, Case{4, -3, 10.5f, -10, 4, 10}}) {
        SCOPED_TRACE(c.cargoCapacity);
        playerData->playerData.cargoCapacity->initialValue = c.cargoCapacity;
        playerData->playerData.maxHealth->initialValue = c.health;
        bmData->bmUpgradeData.stomach->initialValue = c.stomach;
        bmData->bmUpgradeData.hullUp->initialValue = c.hullUp;
        // Damage comes first so that the full heal done by loading can be seen.
        states->TakeDamage(3);
        states->LoadStatesData();
        EXPECT_EQ(states->maxCargo, c.maxCargo);
        EXPECT_EQ(states->maxHealth, c.maxHealth);
        EXPECT_EQ(states->currentHealth, c.maxHealth);
    }

    // Data without the upgrade keeps what was loaded.
    engine::LogCapture capture;
    playerData->playerData.maxHealth = nullptr;
    states->LoadStatesData();
    // 10 is the value of the last case above: a missing upgrade is logged and the earlier maximum
    // stays in use.
    EXPECT_EQ(states->maxHealth, 10.0f);
    EXPECT_TRUE(capture->Contains("PlayerStates: the upgrade maxHealth is missing; keeping the previous values."));
}

TEST_F(PlayerStatesTest, ALevelChangeOfAnUpgradeItReadsReloadsTheValuesAndOthersLeaveThemAlone) {
    BuildPlayer();
    // Each upgrade its own level key, as in the shipped data.
    int index = 0;
    // The title serves as the key under which a level is stored. With equal titles, raising one
    // upgrade would raise others too and the test could not tell them apart.
    for (const auto& p : playerData->playerData.All()) p->Title = "player upgrade " + std::to_string(index++);
    for (const auto& p : bmData->bmUpgradeData.All()) {
        p->MarketType = MarketType::BlackMarket;
        p->Title = "market upgrade " + std::to_string(index++);
    }
    int creatureReloads = 0;
    const engine::Subscription creatures = states->onEnemyChange.Subscribe([&creatureReloads] { ++creatureReloads; });
    playerData->playerData.cargoCapacity->initialValue = 4;
    playerData->playerData.cargoCapacity->valueMultiplier = 2;
    playerData->playerData.cargoCapacity->SetCurrentLevel(1);
    const float cargoBefore = states->maxCargo;
    // The missing health acts as a marker: a reload heals fully, so health that stays at this
    // value proves that none took place.
    states->TakeDamage(3);
    const float damaged = states->currentHealth;

    playerData->UpgradeProperty(*playerData->playerData.catchingSpeed);  // read elsewhere
    bmData->UpgradeProperty(*bmData->bmUpgradeData.fridge);
    EXPECT_EQ(states->currentHealth, damaged);
    EXPECT_EQ(creatureReloads, 0);

    playerData->UpgradeProperty(*playerData->playerData.cargoCapacity);
    EXPECT_GT(states->maxCargo, cargoBefore);
    EXPECT_EQ(states->currentHealth, states->maxHealth);
    // An upgrade that concerns creatures is passed on through onEnemyChange, which the counter
    // above listens to.
    bmData->UpgradeProperty(*bmData->bmUpgradeData.slowSilk);  // a creature value
    EXPECT_EQ(creatureReloads, 1);
}

TEST_F(PlayerStatesTest, DeathWaitsForTheSequenceThenRespawnsWithFullHealth) {
    BuildPlayer();
    // Stock, cargo and a position away from the respawn zone are set up so that what death clears
    // and the respawn moves can be seen.
    stock->stockResources.push_back({ResourceType::Meat, 12});
    states->AddCargo(3);
    states->GetTransform().SetPosition({0, 0, 5});

    states->TakeDamage(60);
    // 60 leaves 40, and 45.5 rounds to the even 46. The result is held at 0 instead of going to
    // -6.
    states->TakeDamage(45.5f);  // 46: the last hit
    EXPECT_TRUE(states->dead);
    EXPECT_EQ(states->currentHealth, 0.0f);
    EXPECT_EQ(HealthText(), "HP (0/100)");
    EXPECT_EQ(stick->MoveThreshold, 0.0f);
    EXPECT_FALSE(controller->canMove);
    // The death chain plays, focused on the spider with the death text.
    const Sequence& deathStep = sequences->Chains.front().Sequences->front();
    // The text and the focus target are written into the first step of the chain when the spider
    // dies; BuildPlayer left both unset.
    EXPECT_EQ(deathStep.UiText, "Eaten!");
    EXPECT_EQ(deathStep.focusTarget.Get(), states->Owner());
    EXPECT_FALSE(sequences->IsSequenceFinished());
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(states->currentCargo, 0.0f);
    EXPECT_TRUE(stock->stockResources.empty());
    EXPECT_FALSE(range->Enabled());
    EXPECT_FALSE(hud->ActiveSelf());

    // While dead: no damage, and the body stays put.
    Frames(10, kFrame);
    // Well over a second has passed and the spider is still dead, so neither time nor a further
    // hit ends or repeats the death.
    states->TakeDamage(5);
    EXPECT_TRUE(states->dead);
    EXPECT_EQ(states->currentHealth, 0.0f);
    EXPECT_EQ(states->GetTransform().Position(), Vector3(0, 0, 5));

    sequences->isCurrentSeqenceFinished = true;
    Frames(1, kFrame);
    EXPECT_FALSE(states->dead);
    EXPECT_EQ(states->currentHealth, 100.0f);
    EXPECT_TRUE(controller->canMove);
    EXPECT_LT(Vector3::Distance(states->GetTransform().Position(), {3, 0, -2}), 1e-5f);
    EXPECT_TRUE(range->Enabled());
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_EQ(HealthText(), "HP (100/100)");
    // The joystick steers again as before the death.
    EXPECT_EQ(stick->MoveThreshold, 0.25f);

    // One second later the first death is counted, with no offer.
    EXPECT_FALSE(Prefs().HasKey("firstDeath"));
    // Nine frames are 1.125 seconds, just past the wait; the check before them shows that the
    // respawn itself does not count the death.
    Frames(9, kFrame);
    EXPECT_EQ(Prefs().GetInt("firstDeath"), 1);
    EXPECT_EQ(Prefs().GetInt("deathNumber"), 1);
    EXPECT_TRUE(ui->PackPopUps().Empty());
}

TEST_F(PlayerStatesTest, DeathOffersComeEveryLevelPlusOneDeaths) {
    // Level 2 makes an offer due every 3 deaths.
    gameData->SetCurrentLevel(2);
    BuildPlayer();
    std::vector<int64_t> offersAfterDeath;
    std::vector<Pack> offers;
    for (int death = 1; death <= 7; ++death) {
        DieAndRespawn();
        // The pop-up count tells whether this death brought an offer; reading the last pop-up
        // without that check would add an old one again.
        if (ui->PackPopUps().Count() > static_cast<int64_t>(offers.size())) offers.push_back(*ui->PackPopUps().Last());
        offersAfterDeath.push_back(ui->PackPopUps().Count());
    }
    // The stored count is 3 at the 4th death and 6 at the 7th.
    EXPECT_EQ(offersAfterDeath, (std::vector<int64_t>{0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(offers, (std::vector<Pack>{Pack::starterPack, Pack::limitedPack}));
    EXPECT_EQ(Prefs().GetInt("deathNumber"), 7);
}

TEST_F(PlayerStatesTest, PackOffersGoInOrderAndUnforcedOnesWaitForTheTimer) {
    BuildPlayer();
    // Stored before any offer is made, because the pack reads its time left when it is offered.
    Prefs().SetFloat("limitedPackTimeLeft", 42);

    std::vector<Pack> offers;
    auto offer = [&](bool forced) {
        const int64_t before = ui->PackPopUps().Count();
        states->ShowIAPPack(forced);
        if (ui->PackPopUps().Count() > before) offers.push_back(*ui->PackPopUps().Last());
    };
    offer(false);  // too soon after start
    EXPECT_TRUE(ui->PackPopUps().Empty());
    // 970 frames are 121.25 seconds, just past the 120 an unforced offer has to wait.
    Frames(970, kFrame);
    offer(false);
    offer(false);  // twice within 120 s: one offer
    ASSERT_EQ(ui->PackPopUps().Count(), 1);
    // Each offer's countdown goes on from its stored time left, or starts at its full time.
    EXPECT_EQ(shop->GetIAPInfo(Pack::starterPack).packTimeLeft, 600.0f);
    // A forced offer skips the wait, so it may follow the last one without a frame between them.
    offer(true);
    EXPECT_EQ(shop->GetIAPInfo(Pack::limitedPack).packTimeLeft, 42.0f);
    offer(true);
    EXPECT_EQ(offers, (std::vector<Pack>{Pack::starterPack, Pack::limitedPack, Pack::premiumOffer}));
    EXPECT_EQ(shop->GetIAPInfo(Pack::premiumOffer).packTimeLeft, 600.0f);
    for (const char* key : {"Pack_ShowstarterPack", "Pack_ShowlimitedPack", "Pack_ShowpremiumOffer"})
        EXPECT_EQ(Prefs().GetInt(key), 1) << key;

    // Once all three were shown, any of them.
    std::vector<Pack> later;
    // The pick is random here. If the three are equally likely, 30 draws miss a given pack about
    // five times in a million, so a failure by chance is very rare.
    for (int i = 0; i < 30; ++i) {
        states->ShowIAPPack(true);
        later.push_back(*ui->PackPopUps().Last());
    }
    for (Pack pack : {Pack::starterPack, Pack::limitedPack, Pack::premiumOffer})
        EXPECT_NE(std::find(later.begin(), later.end(), pack), later.end()) << EnumName(pack);
}

TEST_F(PlayerStatesTest, RegenerationHealsOncePerSecondOutsideFullHealth) {
    // Set before the build, since the rate is read when the player starts.
    bmData->bmUpgradeData.hullRegen->initialValue = 5;
    engine::LogCapture capture;
    BuildPlayer();
    EXPECT_TRUE(states->canHealOutside);
    EXPECT_TRUE(capture->Contains("Rate 5"));
    Frames(30, kFrame);  // the timer runs on while health is full
    // 100 - 12 leaves 88, and the tick that is already due adds 5 to make 93.
    states->TakeDamage(12);
    Frames(1, kFrame);  // so the first tick comes at once
    EXPECT_EQ(states->currentHealth, 93.0f);
    // Seven frames are 0.875 seconds, too short for another tick; the eighth completes the second
    // and brings 98.
    Frames(7, kFrame);
    EXPECT_EQ(states->currentHealth, 93.0f);
    Frames(1, kFrame);
    EXPECT_EQ(states->currentHealth, 98.0f);
    // A full tick would give 103, so the last step is cut to the maximum.
    Frames(8, kFrame);
    EXPECT_EQ(states->currentHealth, 100.0f);  // capped
}

}  // namespace
