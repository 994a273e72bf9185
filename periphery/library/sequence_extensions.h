#pragma once
// Helpers on sequences: the element with the smallest derived value, the nearest component to a point, a
// random element drawn from the engine's generator, an in-place shuffle, and a one-line text form for logs.
//
// An empty input has no random element: RandomElement logs an error and returns nothing.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "library/text_form.h"

namespace studio {

class SequenceExtensions {
public:
    // The element with the smallest value among those whose value passes `accept` (every value without one);
    // ties keep the earlier element; nothing when no element passes.
    template <typename Range, typename ValueOf, typename Accept = std::nullptr_t>
    static auto FirstByGeneratedValue(const Range& sequence, ValueOf valueOf, Accept accept = nullptr)
        -> std::optional<std::decay_t<decltype(*std::begin(sequence))>> {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::optional<T> best;
        std::optional<std::decay_t<decltype(valueOf(*std::begin(sequence)))>> bestValue;
        for (const auto& element : sequence) {
            auto value = valueOf(element);
            if constexpr (!std::is_same_v<Accept, std::nullptr_t>) {
                if (!accept(value)) continue;
            }
            if (!bestValue || value < *bestValue) {
                bestValue = std::move(value);
                best = element;
            }
        }
        return best;
    }

    // The component whose node lies nearest to `point`; with a minimum or maximum distance given, only those
    // whose distance lies within [minDistance, maxDistance]. Null components are skipped.
    template <typename C>
    static C* Nearest(const std::vector<C*>& components, const engine::Vector3& point, float minDistance = 0,
                      float maxDistance = std::numeric_limits<float>::infinity()) {
        std::vector<C*> present;
        for (C* component : components)
            if (component) present.push_back(component);
        auto squaredDistance = [&point](C* component) {
            return (component->GetTransform().Position() - point).SqrMagnitude();
        };
        std::optional<C*> found;
        if (minDistance != 0 || maxDistance != std::numeric_limits<float>::infinity()) {
            const float low = minDistance * minDistance;
            const float high = maxDistance * maxDistance;
            found = FirstByGeneratedValue(present, squaredDistance,
                                          [low, high](float d) { return low <= d && d <= high; });
        } else {
            found = FirstByGeneratedValue(present, squaredDistance);
        }
        return found.value_or(nullptr);
    }

    template <typename T>
    static std::optional<T> RandomElement(std::span<const T> sequence) {
        if (sequence.empty()) {
            engine::Log::Error("SequenceExtensions.RandomElement: the sequence is empty; there is no element to pick.");
            return std::nullopt;
        }
        return sequence[static_cast<std::size_t>(engine::Random::Default().Range(0, Count(sequence)))];
    }
    template <typename T>
    static std::optional<T> RandomElement(const std::vector<T>& list) {
        return RandomElement(std::span<const T>(list));
    }

    // For each position in order, swaps it with a position drawn from the engine's generator.
    template <typename T>
    static void Shuffle(std::span<T> sequence) {
        const int n = Count(sequence);
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Default().Range(0, n);
            std::swap(sequence[static_cast<std::size_t>(i)], sequence[static_cast<std::size_t>(j)]);
        }
    }
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }

    // The elements' text forms in order, each wrapped in `encapsulate`, separated by `separator`.
    template <typename Range>
    static std::string ToOneLineString(const Range& sequence, std::string_view separator = ", ",
                                       std::string_view encapsulate = "\"") {
        std::string text;
        for (const auto& element : sequence) {
            if (!text.empty()) text += separator;
            text += encapsulate;
            text += TextForm(element);
            text += encapsulate;
        }
        return text;
    }

private:
    // The engine's generator draws ints; longer inputs are drawn over their first INT32_MAX positions.
    template <typename T>
    static int Count(std::span<T> sequence) {
        return static_cast<int>(std::min<std::size_t>(sequence.size(), std::numeric_limits<int>::max()));
    }
};

}  // namespace studio
