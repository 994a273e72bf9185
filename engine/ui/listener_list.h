#pragma once
// The listeners of a widget's event (a button's click, for instance), added and removed by id.
//
// Invoke calls a snapshot taken when it starts: a listener added meanwhile waits for the next call, one removed
// by an earlier listener is skipped, and a listener may remove itself, clear the list or even destroy the
// widget that owns the list while it runs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() : state_(std::make_shared<State>()) {}

    // Returns the id that RemoveListener takes.
    uint64_t AddListener(Listener listener) {
        const uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(state_->entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { state_->entries.clear(); }
    size_t ListenerCount() const { return state_->entries.size(); }

    void Invoke(Args... args) const {
        // Both the state and each listener are held here, so neither dies while a listener runs.
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->entries;
        for (const Entry& entry : snapshot) {
            const bool present = std::any_of(state->entries.begin(), state->entries.end(),
                                             [&entry](const Entry& e) { return e.id == entry.id; });
            if (present && *entry.listener) (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
