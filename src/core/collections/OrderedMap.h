#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// A map that keeps its entries in the order in which their keys first came, as a server's list gives them. Searched
/// one by one, so it suits a few dozen entries.
template <class TKey, class TValue>
class OrderedMap {
public:
    using value_type = std::pair<TKey, TValue>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const TKey& key) { return std::ranges::find(_entries, key, &value_type::first); }
    const_iterator find(const TKey& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const TKey& key) const { return find(key) != end(); }

    /// The entry of the key; a new key joins at the end.
    TValue& operator[](const TKey& key) {
        if (const auto found = find(key); found != end())
            return found->second;
        return _entries.emplace_back(key, TValue{}).second;
    }
    const TValue& at(const TKey& key) const {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("OrderedMap: no such key");
        return found->second;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};
