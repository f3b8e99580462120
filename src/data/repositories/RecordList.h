#pragma once

#include "data/repositories/Repository.h"

#include <concepts>
#include <unordered_map>
#include <vector>

/// A table row: it has a field `int ID`. One below 1 is numbered when the row is added.
template <class T>
concept IHaveID = std::same_as<decltype(T::ID), int>;

/// Records with unique IDs, in the order of adding; a removal moves the last record into the gap.
class RecordList : public Repository {
public:
    using IdField = int& (*)(void* record);

    RecordList(Shape kind, IdField id) : Repository(kind), _id(id) {}

    int Count() const { return static_cast<int>(_records.size()); }
    bool Exists(int id) const { return _positions.contains(id); }
    bool Remove(int id);
    void Clear();

    /// False, and nothing changes, for no record or one whose ID or key is taken.
    bool AddRecord(AnyRecord record);
    /// Throws `std::out_of_range` outside the list.
    const AnyRecord& RecordAt(int index) const;
    AnyRecord FindRecord(int id) const;

private:
    // A keyed list keeps its second index in step through these.
    virtual bool HasKeyOf(const void* record) const { return false; }
    virtual void MapKey(const void* record, int index) {}
    virtual void UnmapKey(const void* record) {}

    int GetNextID() const;

    IdField _id;
    std::vector<AnyRecord> _records;
    std::unordered_map<int, int> _positions;
    int _highestId = 0;
};
