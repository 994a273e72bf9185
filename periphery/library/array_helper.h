#pragma once
// Random pick, shuffle and log form of arrays, each drawing from a generator made for the call. An empty array
// has nothing to pick: GetRandom logs an error and returns nothing.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "engine/log/log.h"
#include "library/call_random.h"
#include "library/shuffle_list_extensions.h"

namespace studio {

class ArrayHelper {
public:
    template <typename T>
    static std::optional<T> GetRandom(std::span<const T> array) {
        if (array.empty()) {
            engine::Log::Error("ArrayHelper.GetRandom: the array is empty; there is no element to pick.");
            return std::nullopt;
        }
        return array[CallRandom().Below(array.size())];
    }

    template <typename T>
    static void Print(std::span<const T> array) {
        ShuffleListExtensions::Print(array);
    }

    // Fisher-Yates from the end: for i from n - 1 down to 1, swap i with a position drawn from [0, i].
    template <typename T>
    static std::span<T> Shuffle(std::span<T> array) {
        CallRandom random;
        for (std::size_t i = array.size(); i-- > 1;) std::swap(array[i], array[random.Below(i + 1)]);
        return array;
    }
};

}  // namespace studio
