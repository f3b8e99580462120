#pragma once

#include "data/repositories/KeyedList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// The keyed list of caches and registries: it can be updated and sorted in place.
template <class T, class TKey>
class UnindexedComponentRepository : public KeyedList<T, TKey> {
    using Base = KeyedList<T, TKey>;

public:
    using Base::Base;

    /// Throws when a key repeats.
    UnindexedComponentRepository(std::vector<T> values, Base::Getter key) : Base(std::move(key)) {
        for (T& value : values) {
            if (!this->Add(std::move(value)))
                throw std::invalid_argument("A key repeats");
        }
    }

    Base::Found FindByKey(const TKey& key) { return this->FindAt(this->IndexOf(key)); }

    /// Stores the value last, and answers whether it replaced one.
    bool Update(T value) {
        const bool replaced = this->Remove(value);
        this->Add(std::move(value));
        return replaced;
    }

    std::vector<T> GetValues() const { return this->_entries; }

    std::vector<TKey> GetKeys() const {
        std::vector<TKey> keys;
        for (const T& item : *this)
            keys.push_back(this->KeyOf(item));
        return keys;
    }

    template <class Less>
    void Sort(Less less) {
        std::sort(this->begin(), this->end(), less);
        this->MapAllKeys();
    }
};
