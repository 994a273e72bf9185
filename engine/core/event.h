#pragma once
// Events owned by their class. Subscribing returns a Subscription that disconnects itself when destroyed;
// raising calls a snapshot of the handlers: one added meanwhile waits for the next raise, one removed by an
// earlier handler is skipped.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Subscription() { Disconnect(); }
    Subscription(Subscription&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Disconnect() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}

    // Subscribes for as long as the returned Subscription lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) RemoveFrom(*s, id);
        });
    }

    // Subscribes until Remove(id) or the event's end; for handlers owned by static events.
    uint64_t Add(Handler handler) {
        const uint64_t id = ++state_->nextId;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Remove(uint64_t id) { RemoveFrom(*state_, id); }
    void Clear() { state_->handlers.clear(); }
    size_t Count() const { return state_->handlers.size(); }

    // Calls the handlers subscribed when the raise starts. The state and each handler are held here, so that a
    // handler may unsubscribe itself, clear the event or destroy the event's owner while the raise runs.
    void Raise(Args... args) const {
        if (state_->handlers.empty()) return;
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->handlers;
        for (const Entry& e : snapshot) {
            if (!Contains(*state, e.id)) continue;  // removed by an earlier handler of this raise
            if (*e.handler) (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> handlers;
        uint64_t nextId = 0;
    };
    static void RemoveFrom(State& s, uint64_t id) {
        std::erase_if(s.handlers, [id](const Entry& e) { return e.id == id; });
    }
    static bool Contains(const State& s, uint64_t id) {
        return std::any_of(s.handlers.begin(), s.handlers.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
