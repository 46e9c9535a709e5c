/*
 * Stores pairs in parallel arrays that share one entry index, and finds them through chains of
 * entries whose hashes fall into the same bucket. Lookups go through FindIndex, while Add and Set
 * both end in Insert, which creates the arrays on first use, reuses a removed entry if there is
 * one and otherwise grows the arrays when they are full. Remove unlinks an entry and puts it on
 * the free list, so entry order can differ from insertion order. Changes raise _Version, which
 * lets an Enumerator notice that the dictionary changed under it.
 */
#pragma once
// A key-to-value map whose whole state lives in plain arrays and counters, so that it can be
// stored like any other record: a bucket array of chain heads, per entry its hash, next link, key
// and value, and a free list of removed entries that later inserts reuse.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/utilities/prime_helper.h"

// Equality and hash of keys. Specialise or pass another comparer with the same two operations.
template <class K>
struct DefaultEqualityComparer {
    // The cast keeps the low 32 bits, so the result can be negative; Hash clears the sign later.
    // Keys that Equals calls equal must get the same hash here, or lookups miss them.
    int32_t GetHashCode(const K& key) const { return static_cast<int32_t>(std::hash<K>{}(key)); }
    bool Equals(const K& a, const K& b) const { return a == b; }
};

// A missing key; the message carries the key's text.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

namespace serializable_dictionary_detail {
template <class T>
bool IsNull(const T& value) {
    // Only pointers and types with has_value() can be null; for other types this is false, so
    // their default values, such as 0 or an empty string, are valid keys.
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else
        return false;
}
template <class T>
std::string Text(const T& value) {
    if constexpr (requires(std::ostream & os) { os << value; }) {
        std::ostringstream os;
        os << value;
        return os.str();
    } else {
        // Keys that can't be streamed still need some text for the error messages.
        return "(key)";
    }
}
}  // namespace serializable_dictionary_detail

template <class TKey, class TValue, class TComparer = DefaultEqualityComparer<TKey>>
class SerializableDictionary {
public:
    using KeyValuePair = std::pair<TKey, TValue>;

    SerializableDictionary() : SerializableDictionary(0, TComparer{}) {}
    explicit SerializableDictionary(int capacity) : SerializableDictionary(capacity, TComparer{}) {}
    explicit SerializableDictionary(TComparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    SerializableDictionary(int capacity, TComparer comparer) : _Comparer(std::move(comparer)) {
        if (capacity < 0) throw std::out_of_range("capacity");
        if (capacity > 0) Initialize(capacity);
    }
    // Every pair of another dictionary, in its order; a null dictionary is an error.
    explicit SerializableDictionary(const SerializableDictionary* dictionary)
        : SerializableDictionary(dictionary, TComparer{}) {}
    SerializableDictionary(const SerializableDictionary* dictionary, TComparer comparer)
        : SerializableDictionary(dictionary ? dictionary->Count() : 0, std::move(comparer)) {
        // A null pointer gets as far as this check because the delegation above counts it as
        // capacity 0 instead of reading through it.
        if (!dictionary) throw std::invalid_argument("dictionary");
        for (const KeyValuePair& pair : *dictionary) Add(pair.first, pair.second);
    }

    // _Count also covers removed entries that wait for reuse, so they are subtracted: 5 entries
    // handed out with 2 of them free gives 3.
    int Count() const { return _Count - _FreeCount; }
    bool IsReadOnly() const { return false; }

    // The value of a key; a missing key is a KeyNotFoundError.
    const TValue& Get(const TKey& key) const {
        // The returned reference points into _Values, so don't keep it across an insert, which may
        // reallocate the array.
        const int index = FindIndex(key);
        if (index < 0) throw KeyNotFoundError(serializable_dictionary_detail::Text(key));
        return _Values[index];
    }
    // The value of a key, or `defaultValue` when it is missing.
    TValue Get(const TKey& key, const TValue& defaultValue) const {
        const int index = FindIndex(key);
        return index < 0 ? defaultValue : _Values[index];
    }
    // Adds the pair, or replaces the value of an existing key.
    void Set(const TKey& key, const TValue& value) { Insert(key, value, false); }
    // Adds the pair; an existing key is an error.
    void Add(const TKey& key, const TValue& value) { Insert(key, value, true); }

    bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }
    // Walks all entries, since values aren't hashed. A null value matches any null value and is
    // never passed to the comparison.
    bool ContainsValue(const TValue& value) const {
        for (int i = 0; i < _Count; ++i) {
            if (_HashCodes[i] < 0) continue;
            if (serializable_dictionary_detail::IsNull(value)) {
                if (serializable_dictionary_detail::IsNull(_Values[i])) return true;
            } else if (std::equal_to<TValue>{}(_Values[i], value)) {
                return true;
            }
        }
        return false;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int index = FindIndex(key);
        if (index >= 0) {
            value = _Values[index];
            return true;
        }
        // A miss overwrites the caller's variable with a default value, so nothing it held before
        // survives.
        value = TValue{};
        return false;
    }

    bool Remove(const TKey& key) {
        if (serializable_dictionary_detail::IsNull(key)) throw std::invalid_argument("key");
        if (_Buckets.empty()) return false;
        const int32_t hash = Hash(key);
        const int bucket = hash % static_cast<int32_t>(_Buckets.size());
        // Remembers the entry before i in the chain; -1 means i is the head, and then the bucket
        // itself must be relinked instead of a _Next link.
        int previous = -1;
        for (int i = _Buckets[bucket]; i >= 0; previous = i, i = _Next[i]) {
            if (_HashCodes[i] != hash || !_Comparer.Equals(_Keys[i], key)) continue;
            if (previous < 0)
                _Buckets[bucket] = _Next[i];
            else
                _Next[previous] = _Next[i];
            // The -1 marks the entry as free for every walk over the arrays; real hashes are never
            // negative. _Next now links free entries: removing entry 0 and then 2 leaves _FreeList
            // at 2, _Next[2] at 0 and _Next[0] at -1.
            _HashCodes[i] = -1;
            _Next[i] = _FreeList;
            // Default values let go of whatever the removed key and value held, as the entry may
            // stay unused for long.
            _Keys[i] = TKey{};
            _Values[i] = TValue{};
            _FreeList = i;
            ++_FreeCount;
            ++_Version;
            return true;
        }
        return false;
    }

    void Clear() {
        // Tests _Count rather than Count(), so a dictionary whose entries were all removed still
        // gets its free list reset. The arrays keep their size.
        if (_Count <= 0) return;
        std::fill(_Buckets.begin(), _Buckets.end(), -1);
        for (int i = 0; i < _Count; ++i) {
            _Keys[i] = TKey{};
            _Values[i] = TValue{};
            _HashCodes[i] = 0;
            _Next[i] = 0;
        }
        _FreeList = -1;
        _Count = 0;
        _FreeCount = 0;
        ++_Version;
    }

    // The keys and values of the used entries, in entry order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(static_cast<size_t>(Count()));
        for (int i = 0; i < _Count; ++i)
            if (_HashCodes[i] >= 0) keys.push_back(_Keys[i]);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<size_t>(Count()));
        for (int i = 0; i < _Count; ++i)
            if (_HashCodes[i] >= 0) values.push_back(_Values[i]);
        return values;
    }

    // Writes the pairs into `array` from `index` on.
    void CopyTo(std::vector<KeyValuePair>* array, int index) const {
        if (!array) throw std::invalid_argument("array");
        const int length = static_cast<int>(array->size());
        if (index < 0 || index > length)
            throw std::out_of_range("index = " + std::to_string(index) +
                                    " array.Length = " + std::to_string(length));
        // The target isn't grown. With length 5, index 3 and 3 pairs, only 2 places are left and
        // the call throws before writing anything.
        if (length - index < Count())
            throw std::invalid_argument("The number of elements in the dictionary (" +
                                        std::to_string(Count()) +
                                        ") is greater than the available space from index to the end of the "
                                        "destination array " +
                                        std::to_string(length) + ".");
        for (int i = 0; i < _Count; ++i)
            if (_HashCodes[i] >= 0)
                (*array)[static_cast<size_t>(index++)] = KeyValuePair(_Keys[i], _Values[i]);
    }

    // The map compares keys with ==, not with this dictionary's comparer; where two keys are equal
    // by ==, emplace keeps the first one in entry order.
    template <class Hasher = std::hash<TKey>>
    std::unordered_map<TKey, TValue, Hasher> AsDictionary() const {
        std::unordered_map<TKey, TValue, Hasher> map;
        for (int i = 0; i < _Count; ++i)
            if (_HashCodes[i] >= 0) map.emplace(_Keys[i], _Values[i]);
        return map;
    }

    // Walks the used entries in entry order. A change of the dictionary makes the next step fail.
    class Enumerator {
    public:
        // Keeps a pointer to the dictionary, which must outlive the enumerator, and the version it
        // starts from.
        explicit Enumerator(const SerializableDictionary& dictionary)
            : _Dictionary(&dictionary), _Version(dictionary._Version) {}
        bool MoveNext() {
            CheckVersion();
            while (_Index < _Dictionary->_Count) {
                const int i = _Index++;
                if (_Dictionary->_HashCodes[i] >= 0) {
                    // Copies the pair, so Current() stays readable even after the dictionary
                    // changes; the next MoveNext reports the change.
                    _Current = KeyValuePair(_Dictionary->_Keys[i], _Dictionary->_Values[i]);
                    return true;
                }
            }
            // Lies past the last entry, so further calls skip the loop and return false again
            // until Reset.
            _Index = _Dictionary->_Count + 1;
            _Current.reset();
            return false;
        }
        const KeyValuePair& Current() const {
            if (!_Current) throw std::logic_error("The enumerator is not on an element");
            return *_Current;
        }
        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current.reset();
        }

    private:
        void CheckVersion() const {
            // Replacing a value through Set counts as a change too, while a Remove that finds
            // nothing does not.
            if (_Version != _Dictionary->_Version)
                throw std::logic_error("Enumerator version " + std::to_string(_Version) +
                                       " != Dictionary version " + std::to_string(_Dictionary->_Version));
        }
        const SerializableDictionary* _Dictionary;
        int _Version;
        int _Index = 0;
        std::optional<KeyValuePair> _Current;
    };
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the pairs, through an Enumerator.
    class Iterator {
    public:
        // Has no enumerator and serves as the end mark, so it must not be dereferenced or
        // advanced.
        Iterator() = default;
        // Steps at once to the first pair, because range-for reads before it advances; an empty
        // dictionary is at its end right away.
        explicit Iterator(const SerializableDictionary& dictionary) : enumerator_(Enumerator(dictionary)) {
            Advance();
        }
        const KeyValuePair& operator*() const { return enumerator_->Current(); }
        const KeyValuePair* operator->() const { return &enumerator_->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        // Compares only whether both are at the end, which is what a loop against end() needs; two
        // iterators on different pairs also compare equal.
        bool operator==(const Iterator& other) const { return atEnd_ == other.atEnd_; }

    private:
        void Advance() { atEnd_ = !enumerator_->MoveNext(); }
        std::optional<Enumerator> enumerator_;
        bool atEnd_ = true;
    };
    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return Iterator(); }

    // The size of the arrays (a prime), 0 before the first insert.
    int Capacity() const { return static_cast<int>(_Buckets.size()); }

private:
    // Clearing the sign bit keeps the remainder a valid bucket index and leaves -1 free to mark
    // removed entries: a hash of -5 becomes 2147483643.
    int32_t Hash(const TKey& key) const { return _Comparer.GetHashCode(key) & 0x7FFFFFFF; }

    int FindIndex(const TKey& key) const {
        if (serializable_dictionary_detail::IsNull(key)) throw std::invalid_argument("key");
        if (_Buckets.empty()) return -1;
        const int32_t hash = Hash(key);
        // Compares the stored hashes first, so the comparer runs only on entries whose full hash
        // matches, not on all that share the bucket.
        for (int i = _Buckets[hash % static_cast<int32_t>(_Buckets.size())]; i >= 0; i = _Next[i])
            if (_HashCodes[i] == hash && _Comparer.Equals(_Keys[i], key)) return i;
        return -1;
    }

    // Rounds the capacity up to a table prime: 0 gives 3 and 10 gives 11. Buckets start at -1, the
    // end of a chain, since 0 is a valid entry index.
    void Initialize(int capacity) {
        const int size = PrimeHelper::GetPrime(capacity);
        _Buckets.assign(static_cast<size_t>(size), -1);
        _HashCodes.assign(static_cast<size_t>(size), 0);
        _Next.assign(static_cast<size_t>(size), 0);
        _Keys.assign(static_cast<size_t>(size), TKey{});
        _Values.assign(static_cast<size_t>(size), TValue{});
        _FreeList = -1;
    }

    void Insert(const TKey& key, const TValue& value, bool add) {
        if (serializable_dictionary_detail::IsNull(key)) throw std::invalid_argument("key");
        if (_Buckets.empty()) Initialize(0);
        const int32_t hash = Hash(key);
        int bucket = hash % static_cast<int32_t>(_Buckets.size());
        for (int i = _Buckets[bucket]; i >= 0; i = _Next[i]) {
            if (_HashCodes[i] == hash && _Comparer.Equals(_Keys[i], key)) {
                // Throws before anything is changed, so a failed Add leaves the entries and
                // running enumerators as they were.
                if (add)
                    throw std::invalid_argument("Key already exists: " +
                                                serializable_dictionary_detail::Text(key));
                _Values[i] = value;
                ++_Version;
                return;
            }
        }
        int index;
        // Takes the entry freed last. The free list is used up before the arrays grow, so a resize
        // from here finds no free entries.
        if (_FreeCount > 0) {
            index = _FreeList;
            _FreeList = _Next[index];
            --_FreeCount;
        } else {
            if (_Count == static_cast<int>(_Keys.size())) {
                Resize(PrimeHelper::ExpandPrime(_Count), false);
                // The bucket depends on the array size: growing from 3 to 7 moves hash 10 from
                // bucket 1 to bucket 3.
                bucket = hash % static_cast<int32_t>(_Buckets.size());
            }
            index = _Count++;
        }
        _HashCodes[index] = hash;
        // The new entry becomes the head of its chain. With 7 buckets, hash 10 in entry 0 and then
        // hash 3 in entry 1 share bucket 3, which ends up as 1, then 0, then -1.
        _Next[index] = _Buckets[bucket];
        _Keys[index] = key;
        _Values[index] = value;
        _Buckets[bucket] = index;
        ++_Version;
    }

    void Resize(int newSize, bool forceNewHashCodes) {
        const auto size = static_cast<size_t>(newSize);
        // Old chains are dropped, as each bucket index was a remainder by the old size. Entries
        // keep their indexes and are linked again below from their stored hashes.
        _Buckets.assign(size, -1);
        _HashCodes.resize(size, 0);
        _Next.resize(size, 0);
        _Keys.resize(size, TKey{});
        _Values.resize(size, TValue{});
        if (forceNewHashCodes)
            for (int i = 0; i < _Count; ++i)
                if (_HashCodes[i] != -1) _HashCodes[i] = Hash(_Keys[i]);
        for (int i = 0; i < _Count; ++i) {
            if (_HashCodes[i] < 0) continue;
            const int bucket = _HashCodes[i] % newSize;
            _Next[i] = _Buckets[bucket];
            _Buckets[bucket] = i;
        }
    }

    // Holds the index of the first entry per bucket, or -1 for an empty one. Its size equals that
    // of the entry arrays.
    std::vector<int> _Buckets;
    std::vector<int32_t> _HashCodes;
    // Links either the entries of a bucket or the free entries; -1 ends both kinds of list.
    std::vector<int> _Next;
    // One past the highest entry in use so far, free entries included; entries from here on have
    // never been filled since the last Clear.
    int _Count = 0;
    int _Version = 0;
    // Head of the free list, meaningful only while _FreeCount is above 0.
    int _FreeList = -1;
    int _FreeCount = 0;
    std::vector<TKey> _Keys;
    std::vector<TValue> _Values;
    TComparer _Comparer;
};
