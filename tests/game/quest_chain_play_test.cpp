// The quest chain on the shipped default level and its real interface: the quest menu, the window's complete
// button, the reward popups, the toast and the mini panel, across restarts of the main scene from its save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/economy/data_manager.h"
#include "core/economy/quest_claim_marks.h"
#include "core/economy/resources_manager.h"
#include "core/world/areas_manager.h"
#include "engine/ui/button.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/sequence_stage.h"
#include "game/game_scenes.h"
#include "game/menu_interface.h"
#include "game/quest_interface.h"
#include "game/runtime.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/quests/quest_panel_manager.h"
#include "menus/quests/ressources_button.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {
namespace {

// The tests take this button being found by its path as a sign that a reward popup is still up.
constexpr std::string_view kCollect = MenuInterface::kRewardCollectPath;
// Preferences key that holds 1 once the completion toast for this kind of quest has been shown.
constexpr std::string_view kToastKey = "QuestCollectResourcescompleted";

// Builds the runtime on the fixture's own engine with the main scene loaded and one frame run. The
// quest chain is loaded but not started at that point: opening the quest menu starts the first
// quest, so nearly every test begins there.
class QuestChain : public testsupport::GameFixture {
protected:
    QuestChain() {
        RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.firstScene = kMainSceneIndex;
        runtime_ = BuildRuntime(Eng(), std::move(options));
        Frames(1);
    }

    // A quit and a new start: the game saves, then the main scene loads again from the save file.
    void Restart() {
        DataManager::Instance()->SaveAllDataToJson();
        Eng().Scenes().LoadSceneNow(kMainSceneIndex);
        Frames(1);
    }
    static QuestManager& Quests() { return *QuestManager::Instance(); }
    // Goes through the manager on each call, so it reads the current list after a scene load too.
    // It is the live list: tests change flags in it or replace it whole.
    static std::vector<Quest>& List() { return Quests().questData->Quests; }
    // Counts the active quests instead of looking for one, so that two quests started by mistake
    // show up as 2.
    static int ActiveCount() {
        int active = 0;
        for (const Quest& quest : List()) active += quest.IsActive ? 1 : 0;
        return active;
    }
    static void OpenMenu() { UIManager::Instance()->ActivateQuestMenu(true); }
    // Reports a collection to the quest manager without paying anything into the wallet. That is
    // why a test may read the meat before the delivery and still expect exactly 50 more after the
    // claim.
    static void Deliver(ResourceType type, int64_t amount) {
        Quests().UpdateQuest(QuestsTypes::CollectResources, amount, {.resourceType = type});
    }
    // A mistyped path reads as hidden too, so an expectation of false only means something for a
    // path that is known to be right.
    static bool Shown(std::string_view path) { return engine::FindObject(path) != nullptr; }
    static std::string Text(const std::string& path) {
        engine::SceneObject* object = engine::FindObject(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static std::string Menu(std::string_view part) { return std::string(QuestInterface::kMenuPath) + "/" + std::string(part); }
    // The live rows under a container, shown or not (destroyed ones are gone at once).
    static std::vector<engine::SceneObject*> Rows(const engine::Ref<engine::SceneObject>& container) {
        // A container reference that holds nothing gives an empty list, so the size checks report
        // it and nothing is dereferenced.
        std::vector<engine::SceneObject*> rows;
        if (engine::SceneObject* parent = container.Get())
            for (engine::Transform* child : parent->GetTransform().Children())
                if (!child->Owner().IsDestroyed()) rows.push_back(&child->Owner());
        return rows;
    }
    static double Wallet(ResourceType type) { return ResourcesManager::Instance()->AvailableAmount(type); }
    // Completes the first quest of the chain and presses the complete button.
    void CompleteAndClaimFirstQuest() {
        // Opening the menu makes the first quest active; the 10 meat then meet its goal exactly,
        // which brings up the complete button.
        OpenMenu();
        Deliver(ResourceType::Meat, 10);
        // A failed ASSERT leaves only this helper. The calling test runs on and fails again at its
        // own checks.
        ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kCompletePath));
    }

    // As a member of the derived class it is destroyed before the base fixture that provides the
    // engine.
    std::unique_ptr<Runtime> runtime_;
};

// Follows one claim from end to end: the wallet is paid at the press of the complete button, two
// popups follow one after the other, and the second quest becomes active only after both are
// collected and the area unlock has played out.
TEST_F(QuestChain, AClaimPaysAtOnceShowsEachRewardAndStartsTheNextQuestAfterTheLastPopup) {
    OpenMenu();
    EXPECT_EQ(Text(Menu("Title")), "First Harvest");
    EXPECT_EQ(Text(Menu("Progress")), "0/1");
    EXPECT_FALSE(Shown(QuestInterface::kCompletePath));

    // Delivers 25 against a goal of 10: the row must stop at 10/10 and not show 25/10.
    Deliver(ResourceType::Meat, 25);
    EXPECT_EQ(Text(Menu("Objectives/ObjectiveRow/ProgressText")), "10/10");
    EXPECT_EQ(Text(Menu("Progress")), "1/1");
    ASSERT_TRUE(Shown(QuestInterface::kCompletePath));

    // Read between the delivery and the claim, so the difference below is the reward alone.
    const double meat = Wallet(ResourceType::Meat);
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kCompletePath));
    // Granted at the claim; the popups only show what was granted.
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    EXPECT_TRUE(List()[0].RewardClaimed);
    EXPECT_FALSE(List()[0].IsActive);
    EXPECT_EQ(Text("RewardCanvas/PopUpReward/Card/Amount"), "+50");

    // Collecting the meat popup brings up the next reward in the same card, so the same path now
    // shows another amount.
    ASSERT_TRUE(engine::ClickDispatcher::Click(kCollect));
    EXPECT_EQ(Text("RewardCanvas/PopUpReward/Card/Amount"), "+10");  // the experience
    // One popup is still open here, and the next quest must not start before it is collected.
    EXPECT_FALSE(List()[1].IsActive);
    ASSERT_TRUE(engine::ClickDispatcher::Click(kCollect));
    // The experience opens the first area: the next quest starts once the area's unlock sequence and its
    // tutorial step have played (the player presses their continue button).
    for (int i = 0; i < 60 * 30 && !List()[1].IsActive; ++i) {
        // The button comes and goes with the sequence, so it is looked up again on every frame and
        // pressed only when it accepts a click. The loop ends after 60 * 30 = 1800 frames, 30
        // seconds of game time, so a quest that never starts fails the check below and does not
        // hang the test.
        const engine::SceneObject* next = engine::FindObject(SequenceStage::kContinueButtonPath);
        const engine::Button* button = next ? next->GetComponent<engine::Button>() : nullptr;
        if (button && engine::ClickDispatcher::CanClick(*button))
            engine::ClickDispatcher::Click(SequenceStage::kContinueButtonPath);
        Frames(1);
    }
    EXPECT_TRUE(List()[1].IsActive);
    // The next quest starts with the large window closed; only the mini panel announces it.
    EXPECT_FALSE(Shown(QuestInterface::kMenuPath));
    EXPECT_TRUE(Shown(QuestInterface::kMiniPanelPath));
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);  // collecting grants nothing twice

    Restart();
    EXPECT_TRUE(List()[0].RewardClaimed);
    EXPECT_TRUE(List()[1].IsActive);
    // Loading must bring back the one running quest without starting another beside it.
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    OpenMenu();
    EXPECT_EQ(Text(Menu("Objectives/ObjectiveRow/Description")), "Upgrade Player move Speed 1 times");
}

// The reward belongs to the claim, not to the popup: quitting before any popup is collected must
// neither lose the 50 meat nor leave the quest open to a second claim.
TEST_F(QuestChain, RewardsClaimedBeforeAQuitWithThePopupsStillUpAreKept) {
    const double meat = Wallet(ResourceType::Meat);
    CompleteAndClaimFirstQuest();
    ASSERT_TRUE(Shown(kCollect));
    Restart();  // the popups were never collected
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    EXPECT_TRUE(List()[0].RewardClaimed);
    // The chain goes on from the quest zone.
    OpenMenu();
    // Opening the menu starts the first quest whose reward is not claimed, so the claim mark read
    // from the save is what moves the chain on to the second quest.
    EXPECT_TRUE(List()[1].IsActive);
    EXPECT_EQ(Text(Menu("Title")), "Quick Legs");
}

// A kill between the claim's two writes (the wallet reached the disk, the save file did not) must not let the
// next start pay the same quest again.
TEST_F(QuestChain, AClaimWhoseSaveFileWasNotWrittenIsNotPaidAgainAtTheNextStart) {
    OpenMenu();
    Deliver(ResourceType::Meat, 10);
    DataManager::Instance()->SaveAllDataToJson();  // the save file holds the quest complete, not claimed
    const double meat = Wallet(ResourceType::Meat);
    engine::FileStore::FailWritesAtForTesting(engine::AtomicWriteStep::Rename, DataManager::saveFileName);
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kCompletePath));
    engine::FileStore::FailWritesAtForTesting(std::nullopt);

    // The kill: the next start reads the files as they are.
    ReopenPreferences();
    Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    Frames(1);
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    EXPECT_TRUE(List()[0].RewardClaimed);
    EXPECT_FALSE(List()[0].IsActive);
    Quests().ClaimReward();
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    OpenMenu();
    EXPECT_EQ(Text(Menu("Title")), "Quick Legs");

    // Once a save file holds the claim, the preferences on disk keep nothing of it.
    Restart();
    EXPECT_TRUE(List()[0].RewardClaimed);
    const std::string prefs = engine::FileStore(engine::DataFolder(DataPath())).ReadText("preferences.json").value_or("");
    EXPECT_EQ(prefs.find(QuestClaimMarks::kKeyPrefix), std::string::npos);
}

// The same with a real kill: a child process claims, its save file write fails after the preferences were
// renamed into place, and it is killed before it can save again.
TEST_F(QuestChain, AGameKilledBetweenTheClaimsTwoWritesDoesNotPayTheQuestAgain) {
    OpenMenu();
    Deliver(ResourceType::Meat, 10);
    DataManager::Instance()->SaveAllDataToJson();
    const double meat = Wallet(ResourceType::Meat);
    const pid_t child = ::fork();
    if (child == 0) {
        engine::FileStore::FailWritesAtForTesting(engine::AtomicWriteStep::Rename, DataManager::saveFileName);
        engine::ClickDispatcher::Click(QuestInterface::kCompletePath);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ReopenPreferences();
    Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    Frames(1);
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
    EXPECT_TRUE(List()[0].RewardClaimed);
    Quests().ClaimReward();
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat + 50);
}

// The toast is held back while the HUD is hidden, appears when the HUD returns, and is then
// recorded in the preferences so that it does not show again for quests of the same kind.
TEST_F(QuestChain, TheCompletionToastShowsOncePerKindAndOnlyWhereItCanBeSeen) {
    OpenMenu();
    engine::SceneObject* hud = engine::FindObject("HUD");
    hud->SetActive(false);  // as while a sequence plays
    Deliver(ResourceType::Meat, 10);
    // 60 frames are one second, twice the toast's delay, so its absence here comes from the hidden
    // HUD and not from the wait.
    Frames(60);
    NotificationManager* toasts = NotificationManager::InstanceOrNull();
    EXPECT_EQ(toasts->Shown().Count(), 0);
    // The key must stay unset while the toast is held back. If it were written now, the toast
    // would count as shown without the player having seen it.
    EXPECT_FALSE(Prefs().HasKey(kToastKey));

    hud->SetActive(true);
    // One frame is enough, since the delay already ran out while the HUD was hidden.
    Frames(1);
    ASSERT_EQ(toasts->Shown().Count(), 1);
    EXPECT_EQ(*toasts->Shown().Last(), "Quest Completed!");
    EXPECT_EQ(Prefs().GetInt(kToastKey), 1);

    // Another report while the quest stays complete: no second toast, but the mini panel opens again.
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kMiniTogglePath));
    ASSERT_FALSE(Shown(QuestInterface::kMiniPanelPath));
    Deliver(ResourceType::Meat, 10);
    // 20 frames of 1/30 s are about 0.67 s, past the half second after which a second toast would
    // have appeared.
    Frames(20, 1.0 / 30.0);
    EXPECT_EQ(toasts->Shown().Count(), 1);
    EXPECT_TRUE(Shown(QuestInterface::kMiniPanelPath));
}

// Brackets the delay from both sides: 27 frames at 60 per second are 0.45 s, too early, and 6 more
// make 33 frames or 0.55 s, just past it.
TEST_F(QuestChain, TheToastWaitsHalfASecondAfterTheReportThatCompletedTheQuest) {
    OpenMenu();
    Deliver(ResourceType::Meat, 10);
    Frames(27);  // 0.45 s
    EXPECT_EQ(NotificationManager::InstanceOrNull()->Shown().Count(), 0);
    Frames(6);
    EXPECT_EQ(NotificationManager::InstanceOrNull()->Shown().Count(), 1);
}

// Two paths can start the next quest, the deferred start after an area unlock and the opening of
// the menu. When both happen, the later one must find the quest already running and leave the
// chain alone.
TEST_F(QuestChain, ANextQuestWaitingForAnAreaUnlockStartsNoSecondQuestWhenTheMenuWasOpenedMeanwhile) {
    CompleteAndClaimFirstQuest();
    // Set by hand in place of a playing unlock sequence. It has to be set before the last popup is
    // collected, because that is when the manager decides between starting the next quest and
    // deferring it.
    AreasManager::Instance()->isAreaUnlockingSequence = true;
    ASSERT_TRUE(engine::ClickDispatcher::Click(kCollect));
    ASSERT_TRUE(engine::ClickDispatcher::Click(kCollect));
    EXPECT_FALSE(Shown(QuestInterface::kMenuPath));
    // No quest is active during the wait: the first is claimed and the second only deferred.
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_TRUE(Quests().IsNextQuestDeferred());

    OpenMenu();  // the player walks into the quest zone before the unlock ends
    ASSERT_TRUE(List()[1].IsActive);
    // Ending the unlock releases the deferred start, which must now drop out. If it simply took
    // the next quest, the count below would be 2 or the third quest would be active.
    AreasManager::Instance()->isAreaUnlockingSequence = false;
    Frames(3);
    EXPECT_FALSE(Quests().IsNextQuestDeferred());
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_TRUE(List()[1].IsActive);
}

// Calls the claim directly, past the complete button that is hidden while a quest runs, so the
// manager itself has to refuse it.
TEST_F(QuestChain, AStrayClaimOfAQuestStillRunningClaimsNothing) {
    OpenMenu();
    const double meat = Wallet(ResourceType::Meat);
    Quests().ClaimReward();
    EXPECT_TRUE(List()[0].IsActive);
    EXPECT_FALSE(List()[0].RewardClaimed);
    EXPECT_DOUBLE_EQ(Wallet(ResourceType::Meat), meat);
    EXPECT_FALSE(Shown(kCollect));
}

TEST_F(QuestChain, AnUnlockAreaQuestForAnAreaAlreadyOpenCompletesTheMomentItShows) {
    // With the first two quests marked as claimed, opening the menu picks the third, the first one
    // of the unlock kind.
    List()[0].RewardClaimed = true;
    List()[1].RewardClaimed = true;
    ASSERT_EQ(List()[2].QuestType, QuestsTypes::UnlockArea);
    // The area opens before the quest is active, so no later unlock will report progress. The
    // quest has to look at the area's state when it starts, or it could never be completed.
    AreasManager::Instance()->UnlockArea(AreasManager::AreaType::area1);
    OpenMenu();
    EXPECT_EQ(Text(Menu("Objectives/ObjectiveRow/ProgressText")), "1/1");
    EXPECT_TRUE(Shown(Menu("Objectives/ObjectiveRow/Completed")));
    EXPECT_TRUE(Shown(QuestInterface::kCompletePath));
}

// Shows a quest with two objectives and two rewards, then one with a single row of each. Rows left
// over from the first would make the second counts too high.
TEST_F(QuestChain, TheWindowRebuildsItsRowsForEachQuestAndWritesRewardsInTheGameFormat) {
    Quest two;
    two.QuestTitle = "Two";
    two.QuestType = QuestsTypes::CollectResources;
    two.QuestObjectives.Objectives.resize(2);
    two.ApplyType();
    two.QuestObjectives.Objectives[1].RequiredResources = {ResourceType::Teeth, 5};
    two.QuestRewrad.Rwrds = {{QuestReward::RewardType::Resources, {ResourceType::Gems}, {}, 2500},
                             {QuestReward::RewardType::Xp, {}, {}, 50}};
    // A copy cut down to one objective and one reward, so the two quests differ in their row
    // counts.
    Quest one = two;
    one.QuestTitle = "One";
    one.QuestObjectives.Objectives.resize(1);
    one.QuestRewrad.Rwrds.resize(1);
    List() = {two, one};
    OpenMenu();
    const QuestPanelManager& panels = *QuestPanelManager::Instance();
    EXPECT_EQ(Rows(panels.MainPanelObjectvesContainer).size(), 2u);
    EXPECT_EQ(Rows(panels.UIObjectvesContainer).size(), 2u);
    const std::vector<engine::SceneObject*> rewards = Rows(panels.RewardContainer);
    ASSERT_EQ(rewards.size(), 2u);
    // The second child of a reward row holds the amount: 2500 is written as "x2.50K", while 50
    // stays "x50".
    EXPECT_EQ(rewards[0]->GetTransform().Children()[1]->Owner().GetComponent<engine::Text>()->GetText(), "x2.50K");
    EXPECT_EQ(rewards[1]->GetTransform().Children()[1]->Owner().GetComponent<engine::Text>()->GetText(), "x50");

    // Moves the active flag by hand and initialises again, which rebuilds the window without going
    // through a claim and its popups.
    List()[0].IsActive = false;
    List()[1].IsActive = true;
    Quests().LoadAndInitActiveQuests();
    EXPECT_EQ(Rows(panels.MainPanelObjectvesContainer).size(), 1u);
    EXPECT_EQ(Rows(panels.UIObjectvesContainer).size(), 1u);
    EXPECT_EQ(Rows(panels.RewardContainer).size(), 1u);
}

TEST_F(QuestChain, TheMiniPanelKeepsItsOpenStateAcrossARestart) {
    OpenMenu();
    // Closing the window is what leaves the mini panel open here.
    UIManager::Instance()->ActivateQuestMenu(false);
    ASSERT_TRUE(Shown(QuestInterface::kMiniPanelPath));
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kMiniTogglePath));
    EXPECT_FALSE(Shown(QuestInterface::kMiniPanelPath));
    // The default of -1 tells a key that was never written from a stored 0, the closed state.
    EXPECT_EQ(Prefs().GetInt("MiniQuestPanelState", -1), 0);
    // The scene loads without a save of the game data first, since the panel's state is kept in
    // the preferences.
    Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    Frames(1);
    // The quest manager shows the active quest at start, which opens the mini panel; the stored state wins.
    EXPECT_EQ(Shown(QuestInterface::kMiniPanelPath), Prefs().GetInt("MiniQuestPanelState", -1) == 1);
}

// The side panel opens by itself at start and sets isOpen only when the animation is over. Until
// then a press is refused, and afterwards each press runs the other way.
TEST_F(QuestChain, TheSidePanelTakesNoPressWhileItAnimates) {
    auto* side = engine::FindObject(QuestInterface::kSideTogglePath)->GetComponent<RessourcesButton>();
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->isOpen);  // opening at start
    EXPECT_FALSE(engine::ClickDispatcher::Click(QuestInterface::kSideTogglePath));
    // 30 frames are half a second, enough for the animation to finish.
    Frames(30);
    ASSERT_TRUE(side->isOpen);
    // The open width comes from the size stored for the active entry, here entry 0.
    EXPECT_EQ(side->Panel.Get()->SizeDelta().x, side->targetSizePanel[0].x);
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kSideTogglePath));
    Frames(30);
    EXPECT_FALSE(side->isOpen);
    EXPECT_EQ(side->Panel.Get()->SizeDelta().x, side->startSizePanel.x);

    // With no entry shown there is no open size to take: the panel keeps its size.
    side->Panel.Get()->Owner()->GetTransform().GetChild(0)->Owner().SetActive(false);
    // -1 stands for no active entry and must not be used as an index into the target sizes.
    EXPECT_EQ(side->GetActiveMission(), -1);
    ASSERT_TRUE(engine::ClickDispatcher::Click(QuestInterface::kSideTogglePath));
    Frames(30);
    // The state still turns to open although the width stays at the start size.
    EXPECT_TRUE(side->isOpen);
    EXPECT_EQ(side->Panel.Get()->SizeDelta().x, side->startSizePanel.x);
}

// With no objectives the progress is 0/0. The two numbers are equal, but that must not count as
// complete, so the button stays hidden.
TEST_F(QuestChain, AnUnlockAreaQuestWithoutObjectivesShowsNothingToDo) {
    Quest empty;
    empty.QuestTitle = "Empty";
    empty.QuestType = QuestsTypes::UnlockArea;
    List() = {empty};
    OpenMenu();
    EXPECT_TRUE(List()[0].IsActive);
    EXPECT_EQ(Text(Menu("Progress")), "0/0");
    EXPECT_FALSE(Shown(QuestInterface::kCompletePath));
}

TEST_F(QuestChain, ASavedQuestListThatDoesNotReadFallsBackToTheDefaultChain) {
    // Starts the first quest before saving. The saved list then holds an active quest, and a count
    // of 0 after the load proves that the default list took its place.
    OpenMenu();
    DataManager::Instance()->SaveAllDataToJson();
    const std::filesystem::path file = DataPath() / "data.json";
    engine::Json json = *engine::ParseJson(std::string(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {}));
    // A quest type the reader does not accept, which makes the whole quest section invalid.
    json["QuestDataSerializable"]["Quests"][0]["QuestType"] = 42;
    // A recognisable value in another section: it must survive the load, as only the section that
    // fails to read falls back to its defaults.
    json["BMDataSerializable"]["bmLevelData"]["upgradeCost"] = 777;
    std::ofstream(file) << engine::DumpJsonPretty(json);

    // Has to exist before the load, because the line is logged while the scene reads the save.
    engine::LogCapture capture;
    Eng().Scenes().LoadSceneNow(kMainSceneIndex);
    Frames(1);
    EXPECT_TRUE(capture->ContainsPrefix("Save file data.json holds an invalid QuestDataSerializable"));
    EXPECT_EQ(ActiveCount(), 0);  // the default chain, not started
    EXPECT_EQ(List()[0].QuestType, QuestsTypes::CollectResources);
    EXPECT_EQ(DataManager::Instance()->CurrentBMData->bmLevelData.upgradeCost, 777);
}

}  // namespace
}  // namespace game
