#pragma once
// Shuffles, random picks and removals on lists (std::vector) and arrays (spans), and their log form.
// Shuffles draw from a generator made for the call; picks and removals from the engine's generator.
//
// An empty input has nothing to pick or remove: the call logs "Cannot select a random item from an empty
// list" or "Cannot remove a random item from an empty list" and returns nothing. RemoveAt with an index
// outside the array logs an error and returns a copy of the whole array.
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "library/call_random.h"
#include "library/text_form.h"

namespace studio {

class ShuffleListExtensions {
public:
    static constexpr const char* kEmptySelect = "Cannot select a random item from an empty list";
    static constexpr const char* kEmptyRemove = "Cannot remove a random item from an empty list";

    // Fisher-Yates from the end: while more than one is left, swap a drawn position with the last one left.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        CallRandom random;
        std::size_t count = list.size();
        while (count > 1) {
            const std::size_t k = random.Below(count);
            --count;
            std::swap(list[k], list[count]);
        }
    }
    // Fisher-Yates from the front: position i swaps with one drawn from [i, n).
    template <typename T>
    static void Shuffle(std::span<T> array) {
        CallRandom random;
        const std::size_t n = array.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = std::min(n - 1, i + static_cast<std::size_t>(random.Unit() * static_cast<double>(n - i)));
            std::swap(array[j], array[i]);
        }
    }

    template <typename T>
    static std::optional<T> RandomItem(std::span<const T> items) {
        if (items.empty()) {
            engine::Log::Error(kEmptySelect);
            return std::nullopt;
        }
        return items[Draw(items.size())];
    }
    template <typename T>
    static std::optional<T> RandomItem(const std::vector<T>& list) {
        return RandomItem(std::span<const T>(list));
    }

    template <typename T>
    static std::optional<T> RemoveRandom(std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Error(kEmptyRemove);
            return std::nullopt;
        }
        const std::size_t index = Draw(list.size());
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    // A new array without the drawn element, and that element.
    template <typename T>
    static std::optional<std::pair<std::vector<T>, T>> RemoveRandom(std::span<const T> array) {
        if (array.empty()) {
            engine::Log::Error(kEmptyRemove);
            return std::nullopt;
        }
        const std::size_t index = Draw(array.size());
        return std::pair<std::vector<T>, T>(RemoveAt(array, index), array[index]);
    }

    template <typename T>
    static std::vector<T> RemoveAt(std::span<const T> array, std::size_t index) {
        if (index >= array.size()) {
            engine::Log::Error("ShuffleListExtensions.RemoveAt: index " + std::to_string(index) +
                               " is outside an array of " + std::to_string(array.size()) + "; nothing is removed.");
            return {array.begin(), array.end()};
        }
        std::vector<T> rest(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(index));
        rest.insert(rest.end(), array.begin() + static_cast<std::ptrdiff_t>(index) + 1, array.end());
        return rest;
    }

    // "[" + the elements joined by ", " + "]".
    template <typename T>
    static std::string PrintText(std::span<const T> items) {
        std::string text = "[";
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) text += ", ";
            text += TextForm(items[i]);
        }
        return text + "]";
    }
    template <typename T>
    static void Print(std::span<const T> items) {
        engine::Log::Info(PrintText(items));
    }
    template <typename T>
    static void Print(const std::vector<T>& list) {
        Print(std::span<const T>(list));
    }

private:
    static std::size_t Draw(std::size_t count) {
        const int bound = static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
        return static_cast<std::size_t>(engine::Random::Default().Range(0, bound));
    }
};

}  // namespace studio
