#pragma once

#include "data/repositories/Repository.h"

#include <concepts>
#include <cstdint>
#include <vector>

/// A table row: it has a field `int ID`. One below 1 is numbered when the row is added.
template <class T>
concept IHaveID = std::same_as<decltype(T::ID), int>;

/// IDs of 1 and above to positions, in one array probed in line: a row costs a few bytes, where a map's node would
/// cost it a few dozen.
class IdPositions {
public:
    /// -1 for none.
    int Find(int id) const;
    /// False, and nothing changes, when the ID is there already.
    bool Insert(int id, int position);
    /// The ID must be there.
    void Move(int id, int position);
    void Erase(int id);
    void Clear();
    void Reserve(size_t count);

private:
    /// An ID of 0 marks a free slot.
    struct Slot {
        int Id = 0;
        int Position = 0;
    };

    /// The high bits of a product, so that IDs in steps of a power of two spread as well as IDs in a row.
    size_t Home(int id) const {
        return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull) >>
                                   _shift);
    }
    size_t SlotOf(int id) const;
    void Grow(size_t slots);

    /// A power of two of them, at most three quarters taken.
    std::vector<Slot> _slots;
    size_t _count = 0;
    int _shift = 64;
};

/// Records with unique IDs, in the order of adding; a removal moves the last record into the gap.
class RecordList : public Repository {
public:
    using IdField = int& (*)(void* record);

    RecordList(Shape kind, IdField id) : Repository(kind), _id(id) {}

    int Count() const { return static_cast<int>(_records.size()); }
    bool Exists(int id) const { return _positions.Find(id) >= 0; }
    bool Remove(int id);
    void Clear();

    /// False, and nothing changes, for no record or one whose ID or key is taken.
    bool AddRecord(AnyRecord record);
    /// Room for so many more records, that adding them does not grow the list beyond them.
    void Reserve(int more);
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
    IdPositions _positions;
    int _highestId = 0;
};
