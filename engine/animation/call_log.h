#pragma once
// A bounded record of calls, one readable line each ("SetBool(IsMoving, true)"), for tests and viewers.
// The oldest lines are dropped past the capacity, so that a long headless run that sets a flag every step
// does not grow without end; Total() still counts every call.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CallLog {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit CallLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    void Add(std::string line) {
        if (lines_.size() == capacity_) lines_.pop_front();
        lines_.push_back(std::move(line));
        ++total_;
    }
    std::vector<std::string> Lines() const { return {lines_.begin(), lines_.end()}; }
    std::size_t Count(std::string_view line) const {
        std::size_t n = 0;
        for (const std::string& l : lines_) n += l == line ? 1 : 0;
        return n;
    }
    uint64_t Total() const { return total_; }
    void Clear() { lines_.clear(); }

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
    uint64_t total_ = 0;
};

}  // namespace engine
