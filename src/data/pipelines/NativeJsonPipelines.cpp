/*
 * Fills a box, a list or a read-only repository from shipped JSON. Each `Load` reads its stored
 * text, hands it to the codec and passes the records on.
 */
#include "data/pipelines/NativeJsonPipelines.h"

#include "data/pipelines/TableFormat.h"
#include "data/repositories/Box.h"
#include "data/repositories/RecordList.h"
#include "data/repositories/StructReadOnlyRepository.h"

bool NativeSingleSaveLoadPipeline::Load() {
    const auto text = _dataPath.Read();
    if (text)
        _repository->Record = _codec.Read(Json::Parse(*text));
    else if (_dataPath.Path().IsFile())
        _repository->Record.reset();
    // With the kind `None` this answers true although nothing was read.
    return text || _dataPath.Path().Type == ResourceType::None;
}

bool KilnNativeJsonPipeline::Load() {
    // Both tests are needed: rows from elsewhere don't stop the first load, and a list emptied
    // since then is filled again.
    if (_loaded && _repository->Count() > 0)
        return true;
    const auto text = _dataPath.Read();
    if (!text)
        return false;
    std::vector<AnyRecord> records = TableText::Read(*text, TableFormat::EngineJson, _codec);
    _repository->Reserve(static_cast<int>(records.size()));
    for (AnyRecord& record : records)
        _repository->AddRecord(std::move(record));
    _loaded = true;
    return true;
}

bool KilnNativeJsonStructPipeline::Load() {
    const auto text = _dataPath.Read();
    if (text)
        _repository->SetRecords(TableText::Read(*text, TableFormat::EngineJson, _codec));
    return text.has_value();
}
