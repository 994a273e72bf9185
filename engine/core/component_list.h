#pragma once
// Components kept in (execution order, creation order), as the frame calls them. Removal leaves a hole that
// keeps its key, so that it costs a binary search and the list stays sorted; Compact() closes the holes in one
// pass. The keys never change while a component is listed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;

class ComponentList {
public:
    void Insert(Component& c);
    // Leaves a hole where `c` was; a component not in the list is ignored.
    void Remove(const Component& c);
    void Compact();

    std::size_t Size() const { return entries_.size() - holes_; }
    // The handles of the listed components, in order.
    void Snapshot(std::vector<HandleId>& out) const;
    template <typename F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_)
            if (e.component) f(*e.component);
    }

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        HandleId handle;
        Component* component;  // null: a hole
    };
    static bool Before(const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    }

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
};

}  // namespace engine
