/*
 * Keeps keys and values in two parallel vectors, where a key's position is also its value's. A
 * look-up scans for the key's index and then reads the value there, so a miss travels as -1 and
 * ends as a default value. The queries by largest key pick a stored key first and then go through
 * the same look-up. `Set` replaces a value in place or appends to both vectors, which keeps their
 * lengths equal.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

/// A few entries in the order in which they were given, searched one by one. Of equal keys the first wins, and a
/// look-up that misses gives the default value.
template <class TKey, class TValue, class Comparer = std::equal_to<>>
class ReadOnlyDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    ReadOnlyDictionary() = default;
    ReadOnlyDictionary(std::vector<TKey> keys, std::vector<TValue> values)
        : _keys(std::move(keys)), _values(std::move(values)) {
        // Compares the members, because the parameters have already been moved from. With unequal
        // lengths an index found among the keys could run past the values.
        if (_keys.size() != _values.size())
            throw std::invalid_argument("Key and Value collection lengths are not equal.");
    }

    template <class KeyOf>
    static ReadOnlyDictionary MakeDictionary(std::vector<TValue> values, KeyOf keyOf) {
        // All keys must be taken before `values` is moved into the result, since `keyOf` reads the
        // elements in place.
        std::vector<TKey> keys;
        for (const TValue& value : values)
            keys.push_back(std::invoke(keyOf, value));
        return {std::move(keys), std::move(values)};
    }

    int Count() const { return static_cast<int>(_keys.size()); }
    const std::vector<TKey>& Keys() const { return _keys; }
    const std::vector<TValue>& Values() const { return _values; }

    /// -1 for a missing key.
    int GetIndexByKey(const TKey& key) const {
        // The stored key is the comparer's first argument and the sought key its second, which
        // matters if a comparer is not symmetric.
        const auto found = std::ranges::find_if(_keys, [&](const TKey& other) { return Comparer()(other, key); });
        return found == _keys.end() ? -1 : static_cast<int>(found - _keys.begin());
    }
    bool ContainsKey(const TKey& key) const { return GetIndexByKey(key) >= 0; }
    TValue operator[](const TKey& key) const { return GetValueByIndex(GetIndexByKey(key)); }
    std::optional<TValue> TryGetValue(const TKey& key) const {
        // The separate check tells a missing key from one whose stored value happens to be the
        // default.
        return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
    }

    TValue GetValueByIndex(int index) const { return HasIndex(index) ? _values[index] : TValue{}; }
    std::optional<Entry> GetByIndex(int index) const {
        // The value is looked up by key, so an entry with a repeated key comes with the value of
        // the first such key.
        return HasIndex(index) ? std::optional(Entry(_keys[index], (*this)[_keys[index]])) : std::nullopt;
    }

    template <class Less = std::less<>>
    TValue GetByMaxKey(Less less = {}) const {
        return _keys.empty() ? TValue{} : (*this)[*std::ranges::max_element(_keys, less)];
    }

    /// `key` itself with the value of the largest key not above it; the first entry when all keys are above it.
    template <class Less = std::less<>>
    std::optional<Entry> GetByLessOrEqualKey(const TKey& key, Less less = {}) const {
        const TKey* best = nullptr;
        for (const TKey& candidate : _keys) {
            // With keys 1, 5 and 10 and a `key` of 7, 1 is taken, 5 replaces it and 10 is skipped,
            // so the result is 7 with the value of 5. For a `key` of 0 nothing qualifies and the
            // entry of 1 is returned under its own key; an empty dictionary gives no entry.
            if (!less(key, candidate) && (!best || less(*best, candidate)))
                best = &candidate;
        }
        return best ? Entry(key, (*this)[*best]) : GetByIndex(0);
    }

protected:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;

private:
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
};

template <class TKey, class TValue>
class ReadWriteDictionary : public ReadOnlyDictionary<TKey, TValue> {
public:
    void Set(TKey key, TValue value) {
        // The base class depends on the template parameters, so its members are found only through
        // `this->`.
        if (const int index = this->GetIndexByKey(key); index >= 0) {
            this->_values[index] = std::move(value);
        } else {
            this->_keys.push_back(std::move(key));
            this->_values.push_back(std::move(value));
        }
    }
};
