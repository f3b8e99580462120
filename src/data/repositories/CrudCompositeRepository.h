#pragma once

#include "data/repositories/RecordList.h"
#include "data/repositories/Rows.h"

#include <memory>
#include <utility>
#include <vector>

/// The usual table: rows found by position or by ID.
template <IHaveID T>
class CrudCompositeRepository : public RecordList {
public:
    using Row = std::shared_ptr<T>;
    using RecordList::Remove;

    CrudCompositeRepository() : CrudCompositeRepository(Shape::List) {}

    bool Add(Row row) { return AddRecord(std::move(row)); }
    bool Remove(const Row& row) { return row && Remove(row->ID); }

    /// False when there was nothing to add; rows that are refused go unreported.
    bool AddMany(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            Add(row);
        return !rows.empty();
    }

    /// Throws `std::out_of_range` outside the table, where the getters answer null.
    Row operator[](int index) const { return std::static_pointer_cast<T>(RecordAt(index)); }
    Row GetByID(int id) const { return std::static_pointer_cast<T>(FindRecord(id)); }
    Row GetByIndex(int index) const { return index >= 0 && index < Count() ? (*this)[index] : nullptr; }
    Row GetByIndexOrLast(int index) const { return GetByIndex(index >= 0 && index < Count() ? index : Count() - 1); }

    /// The view does not keep the repository alive.
    Rows<T> Items() const { return Rows<T>({std::shared_ptr<void>(), this}); }

protected:
    explicit CrudCompositeRepository(Shape kind) : RecordList(kind, &IdOf) {}

private:
    static int& IdOf(void* row) { return static_cast<T*>(row)->ID; }
};
