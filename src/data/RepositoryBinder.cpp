/*
 * Registers each repository twice over: as an entry that Library finds by key type, and inside the
 * pipeline that fills it. Both share one object, so what a pipeline loads is what Library serves.
 * Shipped tables go through BindTable, and the device's and server's caches through the other
 * three binders.
 */
#include "data/RepositoryBinder.h"

#include "data/pipelines/SaveLoadPipeline.h"
#include "data/pipelines/SingleSaveLoadPipeline.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Resources.h"

// Registers the setting name with a copy of the table's type, and returns the same Table so that
// calls can be chained.
RepositoryBinder::Table& RepositoryBinder::Table::Replaceable(std::string setting) {
    Into.BindInstance(std::make_shared<ReplaceableTable>(std::move(setting), Type));
    return *this;
}

// Library collects these entries by injection and fails on a repeated key type, so each type can
// be bound only once.
void RepositoryBinder::BindEntry(TypeId keyType, std::shared_ptr<Repository> repository) {
    _container.BindInstance(std::make_shared<Library::LibraryEntry>(keyType, std::move(repository))).OnlyFor<Library>();
}

// Resolves its services at the moment of the call, so they must be registered before any table or
// local file is bound.
StoredText RepositoryBinder::Locate(KilnPath path) const {
    return {_container.Resolve<Resources>(), _container.Resolve<IFileSystem>(), std::move(path)};
}

RepositoryBinder::Table RepositoryBinder::BindTable(TableType type, const KilnPath& source) {
    auto repository = type.MakeRepository();
    BindEntry(type.KeyType, repository);
    _container.BindInstance(type.MakePipeline(repository, Locate(source)));
    // The type is moved only here, after its key and its pipeline factory have been used.
    return {_container, std::move(type), std::move(repository)};
}

void RepositoryBinder::BindLocalFile(TypeId type, std::shared_ptr<Repository> box, RecordCodec codec, Initial initial,
                                     const char* file) {
    BindEntry(type, box);
    // The cast below does not check its argument, so `box` must really be an AnyBox.
    const StoredText path = Locate(KilnPath::PersistantDataPath(_container.Resolve<PersistentFolder>(), file));
    _container.BindInstance<ISaveLoadPipeline>(std::make_shared<SingleSaveLoadPipeline>(
        SingleSaveLoadPipeline::Setup{.Value = std::static_pointer_cast<AnyBox>(box),
                                      .Codec = codec,
                                      .InitialValueFactory = initial,
                                      .DataPath = path}));
}

void RepositoryBinder::BindServerRecord(TypeId type, std::shared_ptr<Repository> box, RecordCodec codec,
                                        Initial initial, const char* key) {
    BindEntry(type, box);
    // Marked read-only, unlike the setup for a local file, which leaves that field at its default.
    const SingleSaveLoadPipeline::Setup setup{.Value = std::static_pointer_cast<AnyBox>(box),
                                              .Codec = codec,
                                              .InitialValueFactory = initial,
                                              .ReadOnly = true};
    // One pipeline object is bound under three types, so a request for either interface reaches
    // the same cache.
    _container.BindInstance<CachingItemPipeline, ISaveLoadPipeline, ICachingPipeline>(
        std::make_shared<CachingItemPipeline>(key, setup));
}

// Takes no initial value, unlike the record binders: the list itself is the repository, and it can
// simply have no rows.
void RepositoryBinder::BindServerList(TypeId type, std::shared_ptr<Repository> list, RecordCodec codec,
                                      const char* key) {
    BindEntry(type, list);
    const SaveLoadPipeline::Setup setup{
        .Repository = std::static_pointer_cast<RecordList>(list), .Codec = codec, .IsDataFile = true};
    _container.BindInstance<CachingListPipeline, ISaveLoadPipeline, ICachingPipeline>(
        std::make_shared<CachingListPipeline>(key, setup));
}
