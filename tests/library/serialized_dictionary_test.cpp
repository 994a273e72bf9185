/*
 * Checks how a dictionary is carried through two parallel lists, keyData and valueData.
 * OnBeforeSerialize rewrites the lists from the map, and OnAfterDeserialize rebuilds the map from
 * the lists, pairing entries by index. The tests fill either side by hand, call one hook and look
 * at the other side.
 */
#include "library/serialized_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dictionary = studio::SerializedDictionary<int, std::string>;

// Sorted, so that a comparison does not depend on the order in which the map is walked.
std::vector<std::pair<int, std::string>> Pairs(const Dictionary& d) {
    std::vector<std::pair<int, std::string>> out(d.begin(), d.end());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SerializedDictionary, AStoreFollowedByALoadGivesBackTheSamePairs) {
    Dictionary stored;
    stored[3] = "three";
    stored[1] = "one";
    stored[7] = "seven";
    stored.OnBeforeSerialize();
    ASSERT_EQ(stored.keyData.size(), 3u);
    ASSERT_EQ(stored.valueData.size(), 3u);

    Dictionary loaded;
    loaded[99] = "stale";  // the load replaces whatever the map held
    loaded.keyData = stored.keyData;
    loaded.valueData = stored.valueData;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(Pairs(loaded), Pairs(stored));

    Dictionary empty;
    empty.OnAfterDeserialize();
    EXPECT_TRUE(empty.empty());
    empty.OnBeforeSerialize();
    EXPECT_TRUE(empty.keyData.empty() && empty.valueData.empty());
}

TEST(SerializedDictionary, ARepeatedKeyEndsWithItsLaterValueAndTheNextStoreShrinksTheLists) {
    Dictionary d;
    d.keyData = {1, 2, 1};
    d.valueData = {"first", "two", "later"};
    // Pairs are taken in list order: 1 gets "first", 2 gets "two", then 1 is overwritten with
    // "later". Three entries become two, and the lists follow at the next store.
    d.OnAfterDeserialize();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at(1), "later");
    EXPECT_TRUE(d.contains(2));
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData.size(), 2u);
    EXPECT_EQ(d.valueData.size(), 2u);
}

TEST(SerializedDictionary, KeysWithoutAValueOrWithoutAnObjectAreDropped) {
    Dictionary shortValues;
    shortValues.keyData = {1, 2, 3};
    shortValues.valueData = {"one"};
    shortValues.OnAfterDeserialize();
    EXPECT_EQ(Pairs(shortValues), (std::vector<std::pair<int, std::string>>{{1, "one"}}));

    int object = 0;
    studio::SerializedDictionary<int*, int> references;
    // The null key goes together with its value 1, so the real key still gets the 2 at its own
    // index.
    references.keyData = {nullptr, &object};
    references.valueData = {1, 2};
    references.OnAfterDeserialize();
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references.at(&object), 2);
}

}  // namespace
