#pragma once
// The listeners of a widget's event (a button's click, for instance), added and removed by id: the widget
// vocabulary over Event, which keeps the delivery rules (a snapshot per call; a listener may remove itself,
// clear the list or destroy the widget that owns the list while it runs).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace engine {

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that RemoveListener takes.
    uint64_t AddListener(Listener listener) { return event_.Add(std::move(listener)); }
    void RemoveListener(uint64_t id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t ListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Raise(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
