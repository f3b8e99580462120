#include "data/repositories/RecordList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

bool RecordList::AddRecord(AnyRecord record) {
    if (!record || HasKeyOf(record.get()))
        return false;
    int& id = _id(record.get());
    if (id < 1)
        id = GetNextID();
    if (!_positions.emplace(id, Count()).second)
        return false;

    _highestId = std::max(_highestId, id);
    MapKey(record.get(), Count());
    _records.push_back(std::move(record));
    return true;
}

bool RecordList::Remove(int id) {
    const auto found = _positions.find(id);
    if (found == _positions.end())
        return false;

    const int index = found->second;
    std::swap(_records[index], _records.back());
    _positions[_id(_records[index].get())] = index;
    MapKey(_records[index].get(), index);
    UnmapKey(_records.back().get());
    _records.pop_back();
    _positions.erase(id);

    if (id == _highestId)
        _highestId = _positions.empty() ? 0 : std::ranges::max_element(_positions)->first;
    return true;
}

void RecordList::Clear() {
    for (const AnyRecord& record : _records)
        UnmapKey(record.get());
    _records.clear();
    _positions.clear();
    _highestId = 0;
}

const AnyRecord& RecordList::RecordAt(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("index");
    return _records[index];
}

AnyRecord RecordList::FindRecord(int id) const {
    const auto found = _positions.find(id);
    return found == _positions.end() ? nullptr : _records[found->second];
}

/// Past the last possible ID this gives a taken one, which refuses the record.
int RecordList::GetNextID() const {
    return _highestId == std::numeric_limits<int>::max() ? _highestId : _highestId + 1;
}
