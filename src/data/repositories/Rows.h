#pragma once

#include "data/repositories/RecordList.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// A live view of a list: it copies nothing, and a walk reaches rows that are added on the way.
template <class T>
class Rows {
public:
    class Iterator {
    public:
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const RecordList* list) : _list(list) {}

        value_type operator*() const { return std::static_pointer_cast<T>(_list->RecordAt(_index)); }
        Iterator& operator++() { return ++_index, *this; }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return !_list || _index >= _list->Count(); }

    private:
        const RecordList* _list = nullptr;
        int _index = 0;
    };

    /// No list gives no rows.
    explicit Rows(std::shared_ptr<const RecordList> list) : _list(std::move(list)) {}

    Iterator begin() const { return Iterator(_list.get()); }
    std::default_sentinel_t end() const { return {}; }
    std::size_t size() const { return _list ? _list->Count() : 0; }
    bool empty() const { return size() == 0; }

    /// The first row that `matches`, or null.
    template <class Predicate>
    std::shared_ptr<T> Find(Predicate matches) const {
        for (auto row : *this) {
            if (matches(*row))
                return row;
        }
        return nullptr;
    }

    /// The rows of this moment, to sort or to keep.
    std::vector<std::shared_ptr<T>> ToList() const {
        std::vector<std::shared_ptr<T>> rows;
        for (auto row : *this)
            rows.push_back(std::move(row));
        return rows;
    }

private:
    std::shared_ptr<const RecordList> _list;
};
