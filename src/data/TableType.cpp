/*
 * Chooses the pipeline that fills a repository from a stored text, and runs it to load a
 * replacement table. The class of the repository decides first, and `Format` matters only for
 * record lists.
 */
#include "data/TableType.h"

#include "data/pipelines/NativeJsonPipelines.h"
#include "data/pipelines/SaveLoadPipeline.h"

std::shared_ptr<ISaveLoadPipeline> TableType::MakePipeline(const std::shared_ptr<Repository>& repository,
                                                           StoredText source) const {
    if (auto box = std::dynamic_pointer_cast<AnyBox>(repository))
        return std::make_shared<NativeSingleSaveLoadPipeline>(box, Codec, source);
    if (auto values = std::dynamic_pointer_cast<StructReadOnlyBaseRepository>(repository))
        return std::make_shared<KilnNativeJsonStructPipeline>(values, Codec, source);

    // The cast is unchecked: a repository that is neither of the two kinds above must be a
    // `RecordList`.
    auto list = std::static_pointer_cast<RecordList>(repository);
    if (Format == TableFormat::EngineJson)
        return std::make_shared<KilnNativeJsonPipeline>(list, Codec, source);
    return std::make_shared<SaveLoadPipeline>(SaveLoadPipeline::Setup{
        .Repository = list, .Codec = Codec, .Format = Format, .IsDataFile = true, .DataPath = source});
}

std::optional<Library::LibraryEntry> ReplaceableTable::Load(StoredText source) const {
    auto repository = Type.MakeRepository();
    // False means no entry; an exception from the pipeline goes on to the caller.
    if (!Type.MakePipeline(repository, std::move(source))->Load())
        return std::nullopt;
    return Library::LibraryEntry{Type.KeyType, std::move(repository)};
}
