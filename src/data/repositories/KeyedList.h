#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

/// Items in the order of adding, found by a key that must not change while the item is stored. A removal moves the
/// last item into the gap. `T` is a value or a `shared_ptr`.
template <class T, class TKey>
class KeyedList {
    static constexpr bool HoldsPointers = requires { typename T::element_type; };

public:
    using Getter = std::function<TKey(const T&)>;
    /// Null for no item. A pointer to a value lasts until the list changes.
    using Found = std::conditional_t<HoldsPointers, T, T*>;

    explicit KeyedList(Getter key) : _keyGetter(std::move(key)) {}

    /// False for a null item or one whose key is taken.
    bool Add(T item) {
        if constexpr (HoldsPointers) {
            if (!item)
                return false;
        }
        if (!_byKey.emplace(KeyOf(item), Count()).second)
            return false;
        _entries.push_back(std::move(item));
        return true;
    }

    bool Remove(const T& item) { return Remove(KeyOf(item)); }

    bool Remove(TKey key) {
        const auto found = _byKey.find(key);
        if (found == _byKey.end())
            return false;
        const int index = found->second;
        std::swap(_entries[index], _entries.back());
        _byKey[KeyOf(_entries[index])] = index;
        _entries.pop_back();
        _byKey.erase(key);
        return true;
    }

    void Clear() {
        _entries.clear();
        _byKey.clear();
    }

    bool Exists(const TKey& key) const { return _byKey.contains(key); }
    int Count() const { return static_cast<int>(_entries.size()); }

    /// Throws `std::out_of_range` outside the list.
    T& operator[](int index) { return _entries.at(index); }
    const T& operator[](int index) const { return _entries.at(index); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

protected:
    TKey KeyOf(const T& item) const { return _keyGetter(item); }

    int IndexOf(const TKey& key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? -1 : found->second;
    }

    Found FindAt(int index) {
        if (index < 0 || index >= Count())
            return nullptr;
        if constexpr (HoldsPointers)
            return _entries[index];
        else
            return &_entries[index];
    }

    /// Of two items with one key, the later is found.
    void MapAllKeys() {
        for (int index = 0; index < Count(); ++index)
            _byKey[KeyOf(_entries[index])] = index;
    }

    std::vector<T> _entries;

private:
    Getter _keyGetter;
    std::unordered_map<TKey, int> _byKey;
};
