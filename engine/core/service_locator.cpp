#include "engine/core/service_locator.h"

#include <algorithm>

namespace engine {

ServiceLocator::~ServiceLocator() {
    while (!entries_.empty()) {
        // Taken out first, so that a destructor that looks for its own type finds nothing.
        std::shared_ptr<void> object = std::move(entries_.back().object);
        entries_.pop_back();
        object.reset();
    }
}

void* ServiceLocator::Lookup(std::type_index type) const {
    for (const Entry& e : entries_)
        if (e.type == type) return e.object.get();
    return nullptr;
}

void ServiceLocator::Store(std::type_index type, std::shared_ptr<void> object) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
    if (found == entries_.end()) {
        if (object) entries_.push_back({type, std::move(object)});
        return;
    }
    // The old object is destroyed after the slot is updated, in case its destructor looks the type up.
    std::shared_ptr<void> old = std::move(found->object);
    if (object)
        found->object = std::move(object);
    else
        entries_.erase(found);
    old.reset();
}

}  // namespace engine
