#pragma once
// The watched nodes whose world pose may have changed since the last drain, for a system that mirrors poses
// (physics watches the nodes of its colliders and bodies, each watch under a key of its choosing). A write to a
// watched node or to an ancestor of one, a re-parenting, and Transform::NoteWatchedChange (destruction, a layer
// change) put the written node here once; a drain then visits only the watched nodes at or below those, with
// their keys, instead of every watched node.
//
// Each node counts the watches on it and below it, so that a write to a node with none costs one test; the
// counts follow re-parenting. A node must be unwatched before it is freed.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class TransformJournal {
public:
    using Key = std::uint64_t;

    TransformJournal() = default;
    ~TransformJournal();
    TransformJournal(const TransformJournal&) = delete;
    TransformJournal& operator=(const TransformJournal&) = delete;

    void Watch(Transform& node, Key key);
    void Unwatch(Transform& node, Key key);

    bool Empty() const { return written_.empty(); }
    // Calls `f(node, keys)` once for every watched node at or below a node written since the last drain, then
    // forgets the writes. A write made by `f` lands in the next drain.
    template <typename F>
    void Drain(F&& f);

private:
    friend class Transform;
    static constexpr std::uint32_t kNoRecord = static_cast<std::uint32_t>(-1);
    struct Record {
        Transform* node = nullptr;
        std::vector<Key> keys;
    };
    void Note(Transform& node);
    void Forget(Transform& node);

    std::vector<Record> records_;  // by Transform::watchRecord_
    std::vector<std::uint32_t> freeRecords_;
    std::vector<Transform*> written_;  // null where a node was forgotten
    std::vector<std::uint32_t> visit_;
    std::vector<Transform*> stack_;
};

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {
template <typename F>
void TransformJournal::Drain(F&& f) {
    // Mark first, then call: a node below two written nodes is visited once.
    visit_.clear();
    for (Transform* node : written_) {
        if (!node) continue;
        node->journalSlot_ = Transform::kNotJournaled;
        stack_.assign(1, node);
        while (!stack_.empty()) {
            Transform* t = stack_.back();
            stack_.pop_back();
            if (t->watchRecord_ != kNoRecord && !t->visitMark_) {
                t->visitMark_ = true;
                visit_.push_back(t->watchRecord_);
            }
            for (Transform* child : t->children_)
                if (child->watchesBelow_ > 0) stack_.push_back(child);
        }
    }
    written_.clear();
    for (std::uint32_t r : visit_) records_[r].node->visitMark_ = false;
    for (std::uint32_t r : visit_) f(*records_[r].node, records_[r].keys);
}
}  // namespace engine
