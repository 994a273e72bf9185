#pragma once
// The fields of an analytics event, kept in the order they were first set (an event's fields reach the
// services and the events log in that order). Setting a field again keeps its place.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A field of an analytics event: a number, a flag or a text.
using AnalyticsValue = std::variant<double, bool, std::string>;

class AnalyticsFields {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    AnalyticsFields() = default;
    AnalyticsFields(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) (*this)[e.first] = e.second;
    }

    AnalyticsValue& operator[](std::string_view key) {
        for (Entry& e : entries_)
            if (e.first == key) return e.second;
        return entries_.emplace_back(std::string(key), AnalyticsValue{}).second;
    }
    const AnalyticsValue* Find(std::string_view key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool contains(std::string_view key) const { return Find(key) != nullptr; }
    const AnalyticsValue& at(std::string_view key) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const AnalyticsFields&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
