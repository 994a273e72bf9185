#pragma once
// A bounded record of the requests a component received: the last one and how many there were. Components
// that only note what they were asked (rather than act on it) keep one of these instead of a list that would
// grow for the whole run.
#include <cstdint>
#include <optional>
#include <utility>

namespace studio {

template <typename Request>
class RequestRecord {
public:
    void Add(Request request) {
        last_ = std::move(request);
        ++count_;
    }
    // The latest request; empty before the first.
    const std::optional<Request>& Last() const { return last_; }
    int64_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

private:
    std::optional<Request> last_;
    int64_t count_ = 0;
};

}  // namespace studio
