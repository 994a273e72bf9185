/*
 * Shuffling, random picks, removals, text output and searches from several helper classes are held
 * to common expectations. Helpers that overlap are run on the same small inputs, and random
 * results are checked by properties that hold for any draw, such as membership or unchanged
 * contents. Refusals are observed through an empty result together with the captured error log,
 * where the order of the calls decides the order of the messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "periphery/library/array_helper.h"
#include "periphery/library/sequence_extensions.h"
#include "library/shuffle_list_extensions.h"
#include "tests/support/engine_fixture.h"

using namespace studio;

using engine::SceneObject;
using engine::Vector3;

namespace {

// An empty component: the search for the nearest one needs only something with a transform.
class Marker : public engine::Component {};

using CollectionExtensions = testsupport::EngineFixture;

// Takes its argument by value, so sorting leaves the caller's order intact.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Gives helpers that take a list and helpers that take a span one common signature. A span refers
// to the vector's own elements, so both kinds change it in place.
struct ShuffleCase {
    std::string name;
    std::function<void(std::vector<int>&)> shuffle;
};

// Every shuffle keeps the elements, leaves a single one alone and reaches more than one order.
TEST_F(CollectionExtensions, EveryShuffleIsAPermutationThatReachesSeveralOrders) {
    const std::vector<ShuffleCase> cases = {
        {"SequenceExtensions.Shuffle", [](std::vector<int>& v) { SequenceExtensions::Shuffle(v); }},
        {"ShuffleListExtensions.Shuffle(list)", [](std::vector<int>& v) { ShuffleListExtensions::Shuffle(v); }},
        {"ShuffleListExtensions.Shuffle(array)",
         [](std::vector<int>& v) { ShuffleListExtensions::Shuffle(std::span<int>(v)); }},
        {"ArrayHelper.Shuffle", [](std::vector<int>& v) { ArrayHelper::Shuffle(std::span<int>(v)); }},
    };
    const std::vector<int> original = {1, 2, 3, 4, 5};
    for (const ShuffleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A single element is the edge case where an index just past the end would show up as a
        // changed value.
        std::vector<int> one = {7};
        c.shuffle(one);
        EXPECT_EQ(one, std::vector<int>{7});
        std::set<std::vector<int>> orders;
        for (int i = 0; i < 200; ++i) {
            // Each round starts from the same order, so different results come from the shuffle
            // itself and not from changes piling up.
            std::vector<int> v = original;
            c.shuffle(v);
            EXPECT_EQ(Sorted(v), original);
            orders.insert(v);
        }
        // Five elements have 120 orders. 200 rounds pass 10 of them easily, while a shuffle that
        // merely rotated the list could reach no more than 5.
        EXPECT_GT(orders.size(), 10u);
    }
}

TEST_F(CollectionExtensions, PicksAndRemovalsTakeAnElementOfTheInputAndRefuseEmptyOnesWithTheirMessage) {
    engine::LogCapture log;
    const std::vector<int> list = {4, 5, 6};
    const std::array<int, 3> array = {4, 5, 6};
    // An empty optional counts as a failure, and so does a value that is not in the input.
    auto isMember = [&](std::optional<int> v) { return v && std::count(list.begin(), list.end(), *v) == 1; };
    EXPECT_TRUE(isMember(SequenceExtensions::RandomElement(list)));
    EXPECT_TRUE(isMember(ShuffleListExtensions::RandomItem(list)));
    EXPECT_TRUE(isMember(ShuffleListExtensions::RandomItem(std::span<const int>(array))));
    EXPECT_TRUE(isMember(ArrayHelper::GetRandom(std::span<const int>(array))));

    std::vector<int> shrinking = list;
    const std::optional<int> removed = ShuffleListExtensions::RemoveRandom(shrinking);
    ASSERT_TRUE(isMember(removed));
    EXPECT_EQ(shrinking.size(), 2u);
    EXPECT_EQ(std::count(shrinking.begin(), shrinking.end(), *removed), 0);
    // A constant span cannot shrink, so this form returns the remaining elements together with the
    // removed one; putting the two back together must give the input.
    const auto rest = ShuffleListExtensions::RemoveRandom(std::span<const int>(array));
    ASSERT_TRUE(rest);
    EXPECT_EQ(Sorted([&] { auto v = rest->first; v.push_back(rest->second); return v; }()), list);

    EXPECT_EQ(ShuffleListExtensions::RemoveAt(std::span<const int>(array), 1), (std::vector<int>{4, 6}));
    // No error so far, so every error counted below comes from the refused calls.
    EXPECT_TRUE(log->Messages(engine::LogLevel::Error).empty());

    const std::vector<int> none;
    std::vector<int> emptyList;
    EXPECT_FALSE(SequenceExtensions::RandomElement(none));
    EXPECT_FALSE(ShuffleListExtensions::RandomItem(none));
    EXPECT_FALSE(ShuffleListExtensions::RemoveRandom(emptyList));
    EXPECT_FALSE(ShuffleListExtensions::RemoveRandom(std::span<const int>(none)));
    EXPECT_FALSE(ArrayHelper::GetRandom(std::span<const int>(none)));
    // Index 3 is one past the last element: the contents come back complete and an error is
    // logged.
    EXPECT_EQ(ShuffleListExtensions::RemoveAt(std::span<const int>(array), 3), list);
    const auto errors = log->Messages(engine::LogLevel::Error);
    // One error for each of the six refused calls, in call order. The assertion stops the test
    // before a shorter list is indexed.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[1], "Cannot select a random item from an empty list");
    EXPECT_EQ(errors[2], "Cannot remove a random item from an empty list");
    EXPECT_EQ(errors[3], "Cannot remove a random item from an empty list");
}

TEST_F(CollectionExtensions, TextFormsQuoteAndJoinTheElements) {
    engine::LogCapture log;
    const std::vector<int> numbers = {1, 2};
    EXPECT_EQ(SequenceExtensions::ToOneLineString(numbers), "\"1\", \"2\"");
    EXPECT_EQ(SequenceExtensions::ToOneLineString(numbers, "|", ""), "1|2");
    // Empty texts are left out along with their separator, so the result is "b" and not ",b".
    EXPECT_EQ(SequenceExtensions::ToOneLineString(std::vector<std::string>{"", "b"}, ",", ""), "b");
    ShuffleListExtensions::Print(numbers);
    ArrayHelper::Print(std::span<const int>(numbers));
    ShuffleListExtensions::Print(std::vector<int>{});
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[1, 2]", "[1, 2]", "[]"}));
}

TEST_F(CollectionExtensions, SmallestValueKeepsTheEarlierTieAndNearestHonoursTheDistanceBand) {
    const std::vector<std::string> words = {"ccc", "aa", "bb", "d"};
    auto length = [](const std::string& s) { return s.size(); };
    EXPECT_EQ(SequenceExtensions::FirstByGeneratedValue(words, length), "d");
    // The filter sees the generated value, not the element. Lengths 3, 2 and 2 pass, and of the
    // two words tied at 2 the earlier one wins.
    EXPECT_EQ(SequenceExtensions::FirstByGeneratedValue(words, length, [](std::size_t n) { return n > 1; }), "aa");
    // No word is longer than 3, so nothing passes and the result is empty.
    EXPECT_FALSE(SequenceExtensions::FirstByGeneratedValue(words, length, [](std::size_t n) { return n > 3; }));

    std::vector<Marker*> markers;
    Build([&] {
        for (float x : {6.0f, 2.0f, -2.0f}) {
            SceneObject* object = SceneObject::Create("at " + std::to_string(x));
            object->GetTransform().SetPosition({x, 0, 0});
            markers.push_back(object->AddComponent<Marker>());
        }
    });
    const Vector3 origin{0, 0, 0};
    // The distances are 6, 2 and 2; the tie goes to the marker that comes first in the list.
    EXPECT_EQ(SequenceExtensions::Nearest(markers, origin), markers[1]);
    // A minimum distance of 3 excludes both markers at 2 and leaves the one at 6.
    EXPECT_EQ(SequenceExtensions::Nearest(markers, origin, 3.0f), markers[0]);
    const std::vector<Marker*> farOnly = {markers[0]};
    // The only candidate is 6 away, beyond the maximum of 5, so the result is null instead of the
    // closest marker outside the band.
    EXPECT_EQ(SequenceExtensions::Nearest(farOnly, origin, 0.0f, 5.0f), nullptr);
    EXPECT_EQ(SequenceExtensions::Nearest(markers, origin, 0.0f, 5.0f), markers[1]);
}

}  // namespace
