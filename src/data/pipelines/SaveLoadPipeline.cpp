/*
 * Moves a list of records between a repository and table text, and for the caching kind also
 * between the repository and a JSON value. Loading and server data both end in `AddAll`, which
 * appends and never clears.
 */
#include "data/pipelines/SaveLoadPipeline.h"

bool SaveLoadPipeline::Load() {
    if (_setup.IsDataFile && _setup.Repository->Count() > 0)
        return false;
    auto text = _setup.DataPath.Read();
    if (!text)
        text = _setup.BackupPath.Read();
    if (text)
        AddAll(TableText::Read(*text, _setup.Format, _setup.Codec));
    return text.has_value();
}

void SaveLoadPipeline::Save() {
    if (_setup.IsDataFile)
        return;
    Json rows = Json::Array();
    for (int index = 0; index < _setup.Repository->Count(); ++index) {
        if (const void* record = _setup.Repository->RecordAt(index).get(); _setup.Codec.ShouldSave(record))
            rows.Add(_setup.Codec.Write(record));
    }
    _setup.DataPath.Write(TableText::Write(std::move(rows), _setup.Format));
}

void SaveLoadPipeline::AddAll(std::vector<AnyRecord> records) const {
    _setup.Repository->Reserve(static_cast<int>(records.size()));
    for (AnyRecord& record : records)
        _setup.Repository->AddRecord(std::move(record));
}

void CachingListPipeline::LoadFromJsonData(const Json& value) {
    if (value.IsNull())
        return;
    // The rows are read before the list is cleared, so a value that makes reading throw leaves the
    // old rows in place.
    auto records = TableText::ReadRows(value, _setup.Codec);
    _setup.Repository->Clear();
    AddAll(std::move(records));
}

Json CachingListPipeline::GetJson() const {
    Json rows;
    // Unlike `Save`, this takes every record, even one whose `ShouldSave` answers false.
    for (int index = 0; index < _setup.Repository->Count(); ++index)
        rows.Add(_setup.Codec.Write(_setup.Repository->RecordAt(index).get()));
    return rows;
}
