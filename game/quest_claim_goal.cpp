/*
 * Carries out the quest chore as a state machine driven by repeated calls of Step. Deciding reads
 * the mini panel, walking ends with the zone's button pressed, opening presses the complete
 * button, and collecting waits until no more rewards come. After a claim the machine returns to
 * deciding, so several finished quests can be claimed in one go. Reward popups are handled ahead
 * of the stages, and the frame counter is shared by opening and collecting.
 */
#include "game/quest_claim_goal.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "game/level_builder.h"
#include "game/quest_interface.h"
#include "game/reward_collect.h"
#include "game/screen_reading.h"
#include "game/zone_visit.h"

namespace game {

namespace {

// Frames the goal may spend opening a closed mini panel before it decides without it.
constexpr int kLookTries = 3;

std::string ZonePath() {
    return std::string(level::LevelBuilder::kRootName) + "/MainBase/" + std::string(QuestInterface::kZoneName);
}

void CloseWindow(const AutopilotGoal::Hands& hands) {
    if (CanClick(QuestInterface::kClosePath)) hands.Click(QuestInterface::kClosePath);
}

}  // namespace

// The answer is Looking on the call that clicks the toggle, as the panel can be read only on a
// later call. A panel with two active rows and one mark gives LeaveAlone; two marks, or no active
// rows, give Visit.
QuestClaimGoal::Verdict QuestClaimGoal::ReadMiniPanel(const Hands& hands) {
    const engine::SceneObject* panel = engine::FindObject(QuestInterface::kMiniPanelPath);
    if (!panel) {
        // Closed: open it. No toggle on screen means no quest was ever started.
        if (!CanClick(QuestInterface::kMiniTogglePath)) return Verdict::Visit;
        hands.Click(QuestInterface::kMiniTogglePath);
        return Verdict::Looking;
    }
    const engine::SceneObject* objectives =
        engine::FindObject(std::string(QuestInterface::kMiniPanelPath) + "/Objectives");
    int rows = 0;
    bool allDone = true;
    if (objectives) {
        for (const engine::Transform* child : objectives->GetTransform().Children()) {
            const engine::SceneObject& row = child->Owner();
            if (!row.ActiveInHierarchy() || row.IsDestroyed()) continue;
            ++rows;
            // A row without a Completed child counts as open.
            bool marked = false;
            for (const engine::Transform* part : row.GetTransform().Children())
                if (part->Owner().Name() == "Completed") marked = part->Owner().ActiveSelf();
            allDone = allDone && marked;
        }
    }
    return rows == 0 || allDone ? Verdict::Visit : Verdict::LeaveAlone;
}

bool QuestClaimGoal::Step(const Hands& hands) {
    // A popup is taken in whichever stage it appears. The stage does not run on that step, and the
    // wait restarts, so each further popup gets the full time to show up.
    if (CollectShownReward(hands)) {
        ++popups_;
        wait_ = 0;
        return false;
    }
    switch (stage_) {
        case Stage::Deciding: {
            if (memory_ && memory_->chainOver) return true;
            const Verdict verdict = ReadMiniPanel(hands);
            // Only Looking uses up a try. Three such answers wait for another step; the fourth
            // falls through and counts as a reason to walk to the zone.
            if (verdict == Verdict::Looking && ++lookTries_ <= kLookTries) return false;
            stage_ = verdict == Verdict::LeaveAlone ? Stage::Done : Stage::Walking;
            return stage_ == Stage::Done;
        }
        case Stage::Walking:
            switch (ZoneVisit::Step(hands, ZonePath(), QuestInterface::kZonePanelPath,
                                    QuestInterface::kZoneButtonPath)) {
                case ZoneVisit::Result::Lost: return true;
                case ZoneVisit::Result::Walking: return false;
                case ZoneVisit::Result::Opened:
                    stage_ = Stage::Opening;
                    wait_ = 0;
                    return false;
            }
            return false;
        case Stage::Opening: return Open(hands);
        case Stage::Collecting: return Collect(hands);
        case Stage::Done: return true;
    }
    return true;
}

bool QuestClaimGoal::Open(const Hands& hands) {
    hands.Stick().SetAxes(0, 0);
    if (!engine::FindObject(QuestInterface::kMenuPath)) {
        // The count was set to 0 when the zone's button was pressed, so the 11th step without the
        // window ends the goal.
        if (++wait_ > kOpenFrames) stage_ = Stage::Done;
        return stage_ == Stage::Done;
    }
    if (CanClick(QuestInterface::kCompletePath)) {
        hands.Click(QuestInterface::kCompletePath);
        stage_ = Stage::Collecting;
        wait_ = 0;
        // Popups taken before this click must not count, because Collect reads a zero as the end
        // of the chain.
        popups_ = 0;
        return false;
    }
    // Nothing to claim yet: the quest just started, or is still running.
    CloseWindow(hands);
    stage_ = Stage::Done;
    return true;
}

bool QuestClaimGoal::Collect(const Hands& hands) {
    hands.Stick().SetAxes(0, 0);
    // The 31st step in a row without a popup ends the collecting.
    if (++wait_ <= kPopupFrames) return false;
    if (popups_ == 0 && memory_) memory_->chainOver = true;
    // The window closes by itself when the next quest starts; a window still up is closed.
    CloseWindow(hands);
    // The next quest may be complete the moment it shows (an area already open): look again.
    stage_ = ++claims_ < kClaimsPerVisit ? Stage::Deciding : Stage::Done;
    lookTries_ = 0;
    return stage_ == Stage::Done;
}

}  // namespace game
