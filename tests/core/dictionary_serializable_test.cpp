/*
 * Checks a hash dictionary together with the primes that its capacity is taken from. Pairs sit in
 * numbered entries; a removed entry is reused by a later add, and enumeration follows the entries.
 * Changes raise a version number, which an enumerator compares with the one it started from. The
 * tests add and remove keys in a fixed order, so that key order, capacity and version can be
 * predicted exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utilities/prime_helper.h"
#include "core/utilities/serializable_dictionary.h"

namespace {

using Dict = SerializableDictionary<std::string, int>;

// Every key lands in one bucket, so chains and the free list get exercised.
struct OneBucket {
    // A constant is a valid hash, only a slow one: Equals alone has to tell the keys apart.
    int32_t GetHashCode(const int&) const { return 42; }
    bool Equals(int a, int b) const { return a == b; }
};

TEST(DictionaryPrimes, TableAndBeyond) {
    struct Case {
        int32_t min, prime;
    };
    // The result is the first listed prime not below min. The list has gaps, so 4 gives 7 and not
    // 5, and 100 gives 107 although 101 is prime. Beyond the last entry, 7199370 still finds the
    // next prime, 7199371.
    const Case cases[] = {{0, 3}, {3, 3}, {4, 7}, {100, 107}, {7199369, 7199369}, {7199370, 7199371}};
    for (const auto& c : cases) EXPECT_EQ(PrimeHelper::GetPrime(c.min), c.prime) << c.min;
    EXPECT_EQ(PrimeHelper::Primes.size(), 72u);
    EXPECT_EQ(PrimeHelper::Primes.front(), 3);
    EXPECT_EQ(PrimeHelper::Primes.back(), 7199369);
    for (size_t i = 1; i < PrimeHelper::Primes.size(); ++i) {
        EXPECT_LT(PrimeHelper::Primes[i - 1], PrimeHelper::Primes[i]);
        EXPECT_TRUE(PrimeHelper::IsPrime(PrimeHelper::Primes[i]));
    }
    // The size is doubled and then rounded up to a listed prime: 3 goes to 6 and then 7, 7 goes to
    // 14 and then 17. Twice 1500000000 doesn't fit in an int32_t, so the result is the fixed
    // maximum.
    EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
    EXPECT_EQ(PrimeHelper::ExpandPrime(7), 17);
    EXPECT_EQ(PrimeHelper::ExpandPrime(1500000000), PrimeHelper::kMaxPrimeArrayLength);
    EXPECT_TRUE(PrimeHelper::IsPrime(2));
    EXPECT_FALSE(PrimeHelper::IsPrime(4));
    // The smallest odd number that isn't prime, which a check for even numbers alone would let
    // through.
    EXPECT_FALSE(PrimeHelper::IsPrime(9));
    EXPECT_THROW(PrimeHelper::GetPrime(-1), std::invalid_argument);
}

TEST(Dictionary, AddFindReplaceRemoveAndGrow) {
    Dict d;
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_FALSE(d.Remove("a"));
    for (int i = 0; i < 100; ++i) d.Add("k" + std::to_string(i), i);
    EXPECT_EQ(d.Count(), 100);
    // The 90th key no longer fits in 89 entries, and 2 x 89 = 178 rounds up to 197.
    EXPECT_EQ(d.Capacity(), 197);  // 3, 7, 17, 37, 89, 197
    for (int i = 0; i < 100; ++i) EXPECT_EQ(d.Get("k" + std::to_string(i)), i);
    d.Set("k5", 500);
    EXPECT_EQ(d.Get("k5"), 500);
    EXPECT_EQ(d.Count(), 100);
    EXPECT_TRUE(d.ContainsValue(500));
    EXPECT_FALSE(d.ContainsValue(5));
    EXPECT_EQ(d.Get("nope", -1), -1);
    int value = 9;
    // A miss overwrites the output with 0, so the 9 set before is lost. To get a chosen fallback,
    // use Get with a second argument.
    EXPECT_FALSE(d.TryGetValue("nope", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(d.TryGetValue("k7", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(d.Remove("k7"));
    EXPECT_FALSE(d.ContainsKey("k7"));
    EXPECT_EQ(d.Count(), 99);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("k1"));
    d.Add("k1", 1);
    EXPECT_EQ(d.Get("k1"), 1);
}

TEST(Dictionary, RemovedEntriesAreReusedAndKeysStayRight) {
    SerializableDictionary<int, std::string, OneBucket> d;
    d.Add(1, "one");
    d.Add(2, "two");
    d.Add(3, "three");
    const int capacity = d.Capacity();
    EXPECT_TRUE(d.Remove(2));           // the middle of the chain
    EXPECT_FALSE(d.ContainsValue(""));  // the freed entry holds no value
    d.Add(4, "four");                   // takes the freed entry
    EXPECT_EQ(d.Capacity(), capacity);
    EXPECT_EQ(d.Count(), 3);
    // 4 stands between 1 and 3 because it took the entry that 2 left. Order follows the entries,
    // not the time of adding.
    EXPECT_EQ(d.Keys(), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(d.Values(), (std::vector<std::string>{"one", "four", "three"}));
    EXPECT_TRUE(d.Remove(1));
    EXPECT_TRUE(d.Remove(3));
    EXPECT_EQ(d.Keys(), (std::vector<int>{4}));
    EXPECT_EQ(d.Get(4), "four");
    EXPECT_FALSE(d.ContainsKey(2));
}

TEST(Dictionary, EnumerationVisitsUsedEntriesAndFailsAfterAChange) {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.Remove("b");
    std::vector<std::string> seen;
    for (const auto& [key, value] : d) seen.push_back(key + "=" + std::to_string(value));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "c=3"}));

    auto e = d.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "a");
    // Three adds and one removal made version 4, and this makes it 5. The enumerator still holds
    // 4, so both MoveNext and Reset throw, and only a new enumerator can go on.
    d.Set("z", 26);
    try {
        e.MoveNext();
        FAIL() << "a change during enumeration must fail the next step";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Enumerator version 4 != Dictionary version 5");
    }
    EXPECT_THROW(e.Reset(), std::logic_error);
    auto fresh = d.GetEnumerator();
    int count = 0;
    while (fresh.MoveNext()) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(fresh.MoveNext());
}

TEST(Dictionary, ErrorsNameWhatWentWrong) {
    Dict d;
    d.Add("a", 1);
    try {
        d.Add("a", 2);
        FAIL();
    } catch (const std::invalid_argument& e) { EXPECT_STREQ(e.what(), "Key already exists: a"); }
    try {
        (void)d.Get("missing");
        FAIL();
    } catch (const KeyNotFoundError& e) { EXPECT_STREQ(e.what(), "missing"); }
    EXPECT_THROW(Dict(-1), std::out_of_range);
    // The cast selects the constructor that copies from another dictionary.
    EXPECT_THROW(Dict(static_cast<const Dict*>(nullptr)), std::invalid_argument);

    std::vector<Dict::KeyValuePair> out(3);
    EXPECT_THROW(d.CopyTo(nullptr, 0), std::invalid_argument);
    try {
        d.CopyTo(&out, 4);
        FAIL();
    } catch (const std::out_of_range& e) { EXPECT_STREQ(e.what(), "index = 4 array.Length = 3"); }
    d.Add("b", 2);
    try {
        // Two pairs from index 2 would need places 2 and 3, but the array ends at 2. Index 1 fits
        // exactly, filling places 1 and 2.
        d.CopyTo(&out, 2);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "The number of elements in the dictionary (2) is greater than the available space from index "
            "to the end of the destination array 3.");
    }
    d.CopyTo(&out, 1);
    EXPECT_EQ(out[1], (Dict::KeyValuePair{"a", 1}));
    EXPECT_EQ(out[2], (Dict::KeyValuePair{"b", 2}));

    // A std::string key can't be null, so the null checks need a pointer key type.
    SerializableDictionary<const char*, int> pointers;
    EXPECT_THROW(pointers.Add(nullptr, 1), std::invalid_argument);
    EXPECT_THROW((void)pointers.ContainsKey(nullptr), std::invalid_argument);
    EXPECT_THROW(pointers.Remove(nullptr), std::invalid_argument);
}

TEST(Dictionary, CopiesAndStandardForm) {
    Dict d(10);
    EXPECT_EQ(d.Capacity(), 11);
    d.Add("x", 1);
    d.Add("y", 2);
    d.Remove("x");
    d.Add("w", 3);
    Dict copy(&d);
    // w took the entry freed by x, so the order is w, y, and the copy has to keep it.
    EXPECT_EQ(copy.Keys(), d.Keys());
    EXPECT_EQ(copy.Get("w"), 3);
    auto standard = d.AsDictionary();
    EXPECT_EQ(standard.size(), 2u);
    EXPECT_EQ(standard.at("y"), 2);
    EXPECT_FALSE(d.IsReadOnly());
}

}  // namespace
