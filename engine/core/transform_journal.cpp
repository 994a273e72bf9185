/*
 * Keeps the watch records of nodes and the list of written nodes that a drain walks. Each node
 * stores the index of its own record and of its slot in the list, so entries are blanked or reused
 * in place and never shifted.
 */
#include "engine/core/transform_journal.h"

#include <algorithm>

namespace engine {

TransformJournal::~TransformJournal() {
    for (Transform* node : written_)
        if (node) node->journalSlot_ = Transform::kNotJournaled;
}

void TransformJournal::Watch(Transform& node, Key key) {
    if (node.watchRecord_ == kNoRecord) {
        if (freeRecords_.empty()) {
            node.watchRecord_ = static_cast<std::uint32_t>(records_.size());
            records_.emplace_back();
        } else {
            node.watchRecord_ = freeRecords_.back();
            freeRecords_.pop_back();
        }
        records_[node.watchRecord_].node = &node;
    }
    records_[node.watchRecord_].keys.push_back(key);
    node.AddWatchesBelow(1, this);
}

// Removes one occurrence of the key, so a key watched twice needs two calls. A key the node
// doesn't have returns early and leaves the counts above it untouched.
void TransformJournal::Unwatch(Transform& node, Key key) {
    if (node.watchRecord_ == kNoRecord) return;
    Record& record = records_[node.watchRecord_];
    auto found = std::find(record.keys.begin(), record.keys.end(), key);
    if (found == record.keys.end()) return;
    record.keys.erase(found);
    if (record.keys.empty()) {
        record.node = nullptr;
        freeRecords_.push_back(node.watchRecord_);
        node.watchRecord_ = kNoRecord;
    }
    node.AddWatchesBelow(-1, this);
}

void TransformJournal::Note(Transform& node) {
    node.journalSlot_ = written_.size();
    written_.push_back(&node);
}

void TransformJournal::Forget(Transform& node) {
    written_[node.journalSlot_] = nullptr;
    node.journalSlot_ = Transform::kNotJournaled;
}

}  // namespace engine
