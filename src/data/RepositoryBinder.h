#pragma once

#include "data/TableType.h"
#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

/// Binds a repository as a `Library::LibraryEntry`, and what fills it as an `ISaveLoadPipeline` (a server cache also
/// as an `ICachingPipeline`). Nothing is read until the data loader runs the pipelines.
class RepositoryBinder {
public:
    /// A resource's path without extension, or any other location.
    struct Source : KilnPath {
        Source(const char* resource) : KilnPath(Resources(resource)) {}
        Source(KilnPath path) : KilnPath(std::move(path)) {}
    };

    /// A shipped table that has just been bound.
    struct Table {
        Container& Into;
        TableType Type;
        std::shared_ptr<::Repository> Repository;

        /// Lets a test group swap it, under this name in the configuration manifest.
        Table& Replaceable(std::string setting);

        /// For a verifier, which keeps the shipped list even when the library's has been swapped.
        template <class T>
        Table& Injectable() {
            Into.BindInstance(std::dynamic_pointer_cast<CrudCompositeRepository<T>>(Repository));
            return *this;
        }
    };

    /// The container must already know the resources, the file system and the persistent folder.
    explicit RepositoryBinder(Container& container) : _container(container) {}

    // Shipped tables.

    template <class T>
    Table Record(Source source) {
        return BindTable({TypeId::Of<T>(), RecordCodec::Of<T>(), TableFormat::EngineJson, Make<Box<T>>}, source);
    }

    template <class T>
    Table List(TableFormat format, Source source) {
        return BindTable({TypeId::Of<T>(), RecordCodec::Of<T>(), format, Make<CrudCompositeRepository<T>>}, source);
    }

    /// `key` is a field or method of the row.
    template <class T, class Member>
    Table Keyed(Member T::* key, TableFormat format, Source source) {
        return BindKeyed<ComponentRepository, T>(key, format, source);
    }

    template <class T, class Member>
    Table Values(Member T::* key, Source source) {
        return BindKeyed<StructReadOnlyRepository, T>(key, TableFormat::EngineJson, source);
    }

    // Caches. `initial` makes the record that stands in for a missing one; null leaves the box empty.

    template <class T>
    static T New() {
        return T();
    }

    /// A record that is kept in a file on the device.
    template <class T>
    void LocalFile(const char* file, T (*initial)() = New<T>) {
        BindLocalFile(TypeId::Of<T>(), Make<Box<T>>(), RecordCodec::Of<T>(), Shared(initial), file);
    }

    /// A record that comes under `key` in the server's profile answer.
    template <class T>
    void ServerRecord(const char* key, T (*initial)() = New<T>) {
        BindServerRecord(TypeId::Of<T>(), Make<Box<T>>(), RecordCodec::Of<T>(), Shared(initial), key);
    }

    template <class T>
    void ServerList(const char* key) {
        BindServerList(TypeId::Of<T>(), Make<CrudCompositeRepository<T>>(), RecordCodec::Of<T>(), key);
    }

    /// A repository that no pipeline fills.
    void BindEntry(TypeId keyType, std::shared_ptr<Repository> repository);

    StoredText Locate(KilnPath path) const;

private:
    using Initial = std::function<AnyRecord()>;

    /// Owned as a plain `Repository`, so that no `shared_ptr` is compiled for each type of row.
    template <class R, class... Args>
    static std::shared_ptr<Repository> Make(Args... args) {
        return std::shared_ptr<Repository>(static_cast<Repository*>(new R(args...)));
    }

    template <class T>
    static Initial Shared(T (*initial)()) {
        return [initial]() -> AnyRecord { return initial ? RecordCodec::Adopt(new T(initial())) : nullptr; };
    }

    template <template <class, class> class R, class T, class Getter>
    Table BindKeyed(Getter key, TableFormat format, const KilnPath& source) {
        using Key = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        const auto make = [key] { return Make<R<T, Key>>(key); };
        return BindTable({TypeId::Of<Library::Keyed<T, Key>>(), RecordCodec::Of<T>(), format, make}, source);
    }

    Table BindTable(TableType type, const KilnPath& source);
    void BindLocalFile(TypeId type, std::shared_ptr<Repository> box, RecordCodec codec, Initial initial,
                       const char* file);
    void BindServerRecord(TypeId type, std::shared_ptr<Repository> box, RecordCodec codec, Initial initial,
                          const char* key);
    void BindServerList(TypeId type, std::shared_ptr<Repository> list, RecordCodec codec, const char* key);

    Container& _container;
};
