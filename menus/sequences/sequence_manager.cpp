/*
 * Notes a chain request, with an empty focus when no target is given, and clears the flag that
 * callers poll.
 */
#include "menus/sequences/sequence_manager.h"

namespace gameplay {

bool SequenceManager::PlaySequence(const std::string& ChainName, engine::Transform* targetFocus,
                                   const std::string& Text) {
    requests_.Add({ChainName, targetFocus ? &targetFocus->Owner() : nullptr, Text});
    isCurrentSeqenceFinished = false;
    return IsSequenceFinished();
}

}  // namespace gameplay
