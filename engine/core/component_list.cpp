/*
 * Keeps the entries sorted by binary search on insertion and removal. Removing only nulls the
 * component pointer, so no entry moves until Compact erases the holes, while Insert can move
 * entries and must not run during a walk.
 */
#include "engine/core/component_list.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

void ComponentList::Insert(Component& c) {
    const Entry entry{c.order_, c.sequence_, c.Handle(), &c};
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, Before), entry);
}

void ComponentList::Remove(const Component& c) {
    // Before looks only at order and sequence, so the key can leave the rest empty.
    const Entry key{c.order_, c.sequence_, {}, nullptr};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, Before);
    if (it == entries_.end() || it->component != &c) return;
    it->component = nullptr;
    ++holes_;
}

void ComponentList::Compact() {
    if (holes_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

void ComponentList::Snapshot(std::vector<HandleId>& out) const {
    out.clear();
    out.reserve(Size());
    for (const Entry& e : entries_)
        if (e.component) out.push_back(e.handle);
}

}  // namespace engine
