/*
 * Runs a table of cases against Event to pin down what a raise does when its own handlers change
 * the event. Each case connects handlers on a Board, which logs their names; the event is then
 * raised twice, and the two logs show the effect during the raise and after it. Add gives back an
 * id for Remove, while Subscribe gives back a Subscription that disconnects its handler when it is
 * dropped.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;
using Lines = std::vector<std::string>;

namespace {

struct Owner {
    Event<int> changed;
};

// The event lives in an owner on the heap so that a handler can destroy it in the middle of a raise.
struct Board {
    // Members are destroyed in reverse order, so at the end of a test the subscriptions go before
    // the event they point to.
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::vector<Subscription> subscriptions;
    std::vector<uint64_t> ids;
    Lines calls;

    void Raise() {
        // The owner is null once a handler has destroyed it, and a later raise then does nothing.
        if (owner) owner->changed.Raise(0);
    }
    // The handler keeps a pointer to this Board, which must therefore stay in place while the
    // handler can be called.
    std::function<void(int)> Note(std::string name) {
        return [this, name](int) { calls.push_back(name); };
    }
};

struct EventCase {
    const char* name;
    std::function<void(Board&)> subscribe;
    Lines firstRaise;
    Lines secondRaise;
};
// ctest lists a case by its name.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class EventTable : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTable, CallsTheHandlersOfASnapshotAndSurvivesChangesMadeByThem) {
    const EventCase& c = GetParam();
    Board board;
    c.subscribe(board);
    board.Raise();
    EXPECT_EQ(board.calls, c.firstRaise);
    // Emptied so that the second comparison sees the second raise alone.
    board.calls.clear();
    board.Raise();
    EXPECT_EQ(board.calls, c.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Event, EventTable,
    ::testing::Values(
        EventCase{"HandlerAddedDuringARaiseWaitsForTheNextOne",
                  [](Board& b) {
                      b.subscriptions.push_back(b.owner->changed.Subscribe([&b](int) {
                          b.calls.push_back("first");
                          // The size is 1 only during the first raise, so the handler is added
                          // once and the second raise logs "first", "added" and no more.
                          if (b.subscriptions.size() == 1)
                              b.subscriptions.push_back(b.owner->changed.Subscribe(b.Note("added")));
                      }));
                  },
                  Lines{"first"}, Lines{"first", "added"}},
        EventCase{"HandlerRemovedByIdByAnEarlierOneIsSkipped",
                  [](Board& b) {
                      b.owner->changed.Add([&b](int) {
                          b.calls.push_back("first");
                          // The id is looked up when the handler runs, by which time the line
                          // below has stored it; "second" is the only id kept, hence index 0.
                          b.owner->changed.Remove(b.ids.at(0));
                      });
                      b.ids.push_back(b.owner->changed.Add(b.Note("second")));
                  },
                  Lines{"first"}, Lines{"first"}},
        EventCase{"SubscriptionDestroyedByAnEarlierHandlerDisconnects",
                  [](Board& b) {
                      b.subscriptions.push_back(b.owner->changed.Subscribe([&b](int) {
                          b.calls.push_back("first");
                          // Assigning an empty Subscription drops the old one, which disconnects
                          // "second" before its turn comes.
                          b.subscriptions.at(1) = Subscription();
                      }));
                      b.subscriptions.push_back(b.owner->changed.Subscribe(b.Note("second")));
                  },
                  Lines{"first"}, Lines{"first"}},
        EventCase{"HandlerMayUnsubscribeItself",
                  [](Board& b) {
                      b.subscriptions.push_back(b.owner->changed.Subscribe([&b](int) {
                          b.calls.push_back("once");
                          // This handler's own Subscription was pushed first, so it sits at index
                          // 0; "always" still runs in the same raise.
                          b.subscriptions.at(0).Disconnect();
                      }));
                      b.subscriptions.push_back(b.owner->changed.Subscribe(b.Note("always")));
                  },
                  Lines{"once", "always"}, Lines{"always"}},
        EventCase{"ClearDuringARaiseSkipsTheRest",
                  [](Board& b) {
                      b.owner->changed.Add([&b](int) {
                          b.calls.push_back("clearer");
                          // Clear removes the running handler as well, so the second raise logs
                          // nothing.
                          b.owner->changed.Clear();
                      });
                      b.owner->changed.Add(b.Note("second"));
                  },
                  Lines{"clearer"}, Lines{}},
        EventCase{"HandlerMayDestroyTheEventsOwner",
                  [](Board& b) {
                      b.subscriptions.push_back(b.owner->changed.Subscribe([&b](int) {
                          b.calls.push_back("destroyer");
                          // Unlike Clear, destroying the event does not skip the handlers that are
                          // still to come.
                          b.owner.reset();
                      }));
                      b.subscriptions.push_back(b.owner->changed.Subscribe(b.Note("second")));
                  },
                  // The raise goes on over its snapshot; the subscriptions outlive the event harmlessly.
                  Lines{"destroyer", "second"}, Lines{}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
