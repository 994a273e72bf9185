#pragma once
// A quest's claim and its rewards reach the disk in two files: the rewards with the preference store, the claim
// with the save file written right after it. A kill between the two writes would leave a paid quest unclaimed
// in the save file, and the next start would pay it again. So the claim is also marked in the preference store
// ("QuestRewardClaimed_" + the quest's title) before its rewards are granted: whatever flush makes the rewards
// durable carries the mark with them. Loading the save file applies the marks; once a save file that holds the
// claims is written, the marks are dropped again.
#include <string>
#include <string_view>

#include "core/design/quest.h"
#include "core/design/quest_data.h"

namespace gameplay {

class QuestClaimMarks {
public:
    static constexpr std::string_view kKeyPrefix = "QuestRewardClaimed_";

    static std::string KeyOf(const Quest& quest);
    // The claim of `quest`, before its rewards are granted. Not flushed.
    static void Mark(const Quest& quest);
    // After the quest list was read: a marked quest the list holds unclaimed is claimed (and no longer active),
    // with one info line each. Returns how many were.
    static int ApplyTo(QuestData& data);
    // After a save file that holds the list was written: drops the marks of its claimed quests. Returns whether
    // any was dropped (the preference store then needs a flush). Not flushed.
    static bool DropSaved(const QuestData& data);
};

}  // namespace gameplay
