/*
 * Keeps one boxed record in step with a JSON text or a server value. What is read goes through
 * `Fits` before the codec, because the codec would turn a value of the wrong kind into a default
 * record without complaint.
 */
#include "data/pipelines/SingleSaveLoadPipeline.h"

#include "engine/base/Log.h"

bool SingleSaveLoadPipeline::Load() {
    // A failed file leaves the initial value in the box, and a readable backup then replaces it.
    return Load(_setup.DataPath) || Load(_setup.BackupPath);
}

bool SingleSaveLoadPipeline::Load(const StoredText& source) const {
    const bool isFile = source.Path().IsFile();
    try {
        if (const auto text = source.Read()) {
            _setup.Value->Record = Parse(*text);
            return true;
        }
    } catch (const std::runtime_error& error) {
        // Damage to a resource goes on to the caller; only a file's is logged and survived.
        if (!isFile)
            throw;
        Log::Error("Failed to load local json : {} ({})", source.Path().Path, error.what());
    }
    if (isFile)
        _setup.Value->Record = InitialValue();
    return false;
}

AnyRecord SingleSaveLoadPipeline::Parse(const std::string& text) const {
    const Json json = Json::Parse(text);
    if (!_setup.Codec.Fits(json))
        throw JsonError("A record must be an object");
    return json.Size() == 0 ? InitialValue() : _setup.Codec.Read(json);
}

void SingleSaveLoadPipeline::Save() {
    const void* record = _setup.Value->Record.get();
    // An empty box writes nothing, so an existing file stays as it was.
    if (!_setup.ReadOnly && record && _setup.Codec.ShouldSave(record))
        _setup.DataPath.Write(_setup.Codec.Write(record).ToText());
}

AnyRecord SingleSaveLoadPipeline::InitialValue() const {
    return _setup.InitialValueFactory ? _setup.InitialValueFactory() : nullptr;
}

void CachingItemPipeline::LoadFromJsonData(const Json& value) {
    if (!value.IsNull() && !_setup.Codec.Fits(value))
        throw JsonError("A record must be an object");
    _setup.Value->Record = value.IsNull() ? InitialValue() : _setup.Codec.Read(value);
}

Json CachingItemPipeline::GetJson() const {
    const void* record = _setup.Value->Record.get();
    return record ? _setup.Codec.Write(record) : Json();
}
