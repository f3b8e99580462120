#pragma once

#include "data/repositories/Repository.h"

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class StructReadOnlyBaseRepository : public Repository {
public:
    StructReadOnlyBaseRepository() : Repository(Shape::Values) {}

    /// `SetData` for a pipeline, which does not know the type of the rows.
    virtual void SetRecords(std::span<const AnyRecord> records) = 0;

protected:
    static void LogRepeatedKey(int index);
};

/// A table of value rows that is replaced as a whole and hands out copies.
template <class TValue, class TKey>
class StructReadOnlyRepository final : public StructReadOnlyBaseRepository {
public:
    using Getter = std::function<TKey(const TValue&)>;

    explicit StructReadOnlyRepository(Getter key) : _keyGetter(std::move(key)) {}

    /// A row that repeats a key stays in `Entries`, but the key finds the earlier row.
    void SetData(std::vector<TValue> entries) {
        _entries = std::move(entries);
        _byKey.clear();
        _byKey.reserve(_entries.size());
        for (int index = 0; index < Count(); ++index) {
            if (!_byKey.emplace(_keyGetter(_entries[index]), index).second)
                LogRepeatedKey(index);
        }
    }

    void SetRecords(std::span<const AnyRecord> records) override {
        std::vector<TValue> entries;
        entries.reserve(records.size());
        for (const AnyRecord& record : records)
            entries.push_back(*static_cast<const TValue*>(record.get()));
        SetData(std::move(entries));
    }

    std::optional<TValue> GetByKey(const TKey& key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? std::nullopt : std::optional(_entries[found->second]);
    }

    const std::vector<TValue>& Entries() const { return _entries; }
    const TValue& operator[](int index) const { return _entries.at(index); }
    int Count() const { return static_cast<int>(_entries.size()); }

private:
    Getter _keyGetter;
    std::vector<TValue> _entries;
    std::unordered_map<TKey, int> _byKey;
};
