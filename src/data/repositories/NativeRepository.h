#pragma once

#include "data/repositories/KeyedList.h"

#include <optional>
#include <utility>
#include <vector>

/// The keyed list of services' working sets and of saved records.
template <class T, class TKey>
class NativeRepository : public KeyedList<T, TKey> {
    using Base = KeyedList<T, TKey>;

public:
    using Base::Base;

    /// Keeps every item; a repeated key finds the later one.
    NativeRepository(std::vector<T> items, Base::Getter key) : Base(std::move(key)) {
        this->_entries = std::move(items);
        this->MapAllKeys();
    }

    Base::Found GetByKey(const TKey& key) { return this->FindAt(this->IndexOf(key)); }
    Base::Found GetByIndex(int index) { return this->FindAt(index); }
    bool Contains(const T& item) const { return this->Exists(this->KeyOf(item)); }
    const std::vector<T>& GetInnerList() const { return this->_entries; }

    std::optional<int> GetIndex(const TKey& key) const {
        const int index = this->IndexOf(key);
        return index < 0 ? std::nullopt : std::optional(index);
    }

    /// True when every item was new.
    template <class Range>
    bool AddRange(const Range& items) {
        bool allNew = true;
        for (const T& item : items)
            allNew &= this->Add(item);
        return allNew;
    }
};
