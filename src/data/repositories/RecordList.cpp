/*
 * Keeps records in a vector and finds them by ID through an open-addressed array that pairs each
 * ID with a position. Adding gives a record an ID if it lacks one, then enters it in the position
 * index, in the subclass's key index through `MapKey`, and last in the vector. Removal swaps the
 * last record into the gap, so both indexes must learn its new position. The highest ID is tracked
 * alongside to number new records.
 */
#include "data/repositories/RecordList.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

int IdPositions::Find(int id) const {
    const size_t slot = SlotOf(id);
    return slot < _slots.size() ? _slots[slot].Position : -1;
}

/// The slot that holds the ID, or the number of slots.
size_t IdPositions::SlotOf(int id) const {
    // The count is tested because the array may have no slots yet, and a probe would then read
    // outside it.
    if (id < 1 || _count == 0)
        return _slots.size();
    // The walk ends, as a quarter of the slots or more are free.
    for (size_t slot = Home(id);; slot = (slot + 1) & (_slots.size() - 1)) {
        if (_slots[slot].Id == id)
            return slot;
        if (_slots[slot].Id == 0)
            return _slots.size();
    }
}

bool IdPositions::Insert(int id, int position) {
    if (SlotOf(id) < _slots.size())
        return false;
    // Of 8 slots, a sixth ID still fits (24 is not above 24); a seventh (28) doubles them to 16
    // first.
    if ((_count + 1) * 4 > _slots.size() * 3)
        Grow(std::max<size_t>(_slots.size() * 2, 8));
    size_t slot = Home(id);
    while (_slots[slot].Id != 0)
        slot = (slot + 1) & (_slots.size() - 1);
    _slots[slot] = {id, position};
    ++_count;
    return true;
}

void IdPositions::Move(int id, int position) {
    _slots[SlotOf(id)].Position = position;
}

void IdPositions::Erase(int id) {
    size_t gap = SlotOf(id);
    if (gap == _slots.size())
        return;
    // Each later slot of the run moves back into the gap unless its ID belongs further on, so that no search stops
    // early at a slot that is free.
    const size_t mask = _slots.size() - 1;
    for (size_t slot = (gap + 1) & mask; _slots[slot].Id != 0; slot = (slot + 1) & mask) {
        // With the gap at 6, an ID in slot 7 whose home is 5 moves back (2 >= 1), while one whose
        // home is 7 stays (0 < 1).
        if (((slot - Home(_slots[slot].Id)) & mask) >= ((slot - gap) & mask)) {
            _slots[gap] = _slots[slot];
            gap = slot;
        }
    }
    _slots[gap] = {};
    --_count;
}

void IdPositions::Clear() {
    _slots = {};
    _count = 0;
}

void IdPositions::Reserve(size_t count) {
    if (count == 0)
        return;
    // For 20 IDs the slots go from 8 to 16 to 32, where 80 no longer exceeds 96.
    size_t slots = std::max<size_t>(_slots.size(), 8);
    while (count * 4 > slots * 3)
        slots *= 2;
    if (slots > _slots.size())
        Grow(slots);
}

void IdPositions::Grow(size_t slots) {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(slots));
    // For 8 slots the shift is 61, which leaves the product's top three bits: a slot from 0 to 7.
    // Since homes depend on the shift, each ID must be placed anew.
    _shift = 64 - std::countr_zero(slots);
    for (const Slot& taken : old) {
        if (taken.Id == 0)
            continue;
        size_t slot = Home(taken.Id);
        while (_slots[slot].Id != 0)
            slot = (slot + 1) & (slots - 1);
        _slots[slot] = taken;
    }
}

bool RecordList::AddRecord(AnyRecord record) {
    if (!record || HasKeyOf(record.get()))
        return false;
    // A reference, so that the number given here is written into the record itself.
    int& id = _id(record.get());
    if (id < 1)
        id = GetNextID();
    if (!_positions.Insert(id, Count()))
        return false;

    _highestId = std::max(_highestId, id);
    MapKey(record.get(), Count());
    _records.push_back(std::move(record));
    return true;
}

void RecordList::Reserve(int more) {
    _records.reserve(_records.size() + std::max(more, 0));
    _positions.Reserve(_records.size() + std::max(more, 0));
}

bool RecordList::Remove(int id) {
    const int index = _positions.Find(id);
    if (index < 0)
        return false;

    std::swap(_records[index], _records.back());
    _positions.Move(_id(_records[index].get()), index);
    MapKey(_records[index].get(), index);
    // The key is read from the record, so this must come before `pop_back` may destroy it. If the
    // removed record was the last one, the steps above merely mapped it again to its own place.
    UnmapKey(_records.back().get());
    _records.pop_back();
    _positions.Erase(id);

    // Removing 9 from 3, 5 and 9 makes 6 the next number. The full walk is needed only when the
    // highest ID goes.
    if (id == _highestId) {
        _highestId = 0;
        for (const AnyRecord& record : _records)
            _highestId = std::max(_highestId, _id(record.get()));
    }
    return true;
}

void RecordList::Clear() {
    for (const AnyRecord& record : _records)
        UnmapKey(record.get());
    _records.clear();
    _positions.Clear();
    _highestId = 0;
}

const AnyRecord& RecordList::RecordAt(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("index");
    return _records[index];
}

AnyRecord RecordList::FindRecord(int id) const {
    const int index = _positions.Find(id);
    return index < 0 ? nullptr : _records[index];
}

/// Past the last possible ID this gives a taken one, which refuses the record.
int RecordList::GetNextID() const {
    return _highestId == std::numeric_limits<int>::max() ? _highestId : _highestId + 1;
}
