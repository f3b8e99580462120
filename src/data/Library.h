#pragma once

#include "data/repositories/Box.h"
#include "data/repositories/ComponentRepository.h"
#include "data/repositories/StructReadOnlyRepository.h"
#include "engine/di/Inject.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

struct ProfileData;
struct ProfilePart;

/// Finds any game data by its type: a record of the profile, a cache, or a table.
///
/// Whatever is missing comes back null, empty or false. A sync replaces the profile's records and a test group may
/// replace a table, so ask again rather than keep the answer.
class Library {
public:
    struct LibraryEntry {
        TypeId KeyType;
        std::shared_ptr<::Repository> Repository;
    };

    /// What a keyed table is filed under, so that one record type can have a table for each key type.
    template <class TValue, class TKey>
    struct Keyed;

    /// Throws if two entries have the same key type.
    void OnInjected();

    /// Adds a repository, or replaces the one under that key type.
    void Patch(LibraryEntry entry);

    template <class T>
    void Patch(std::shared_ptr<CrudCompositeRepository<T>> table) {
        Patch({TypeId::Of<T>(), std::move(table)});
    }

    template <class TValue, class TKey>
    void Patch(std::shared_ptr<ComponentRepository<TValue, TKey>> table) {
        Patch({TypeId::Of<Keyed<TValue, TKey>>(), std::move(table)});
    }

    template <class TValue, class TKey>
    void Patch(std::shared_ptr<StructReadOnlyRepository<TValue, TKey>> table) {
        Patch({TypeId::Of<Keyed<TValue, TKey>>(), std::move(table)});
    }

    // Single records.

    /// The loaded profile's record of this type, or else the one in the type's box.
    template <class T>
    std::shared_ptr<T> Get() const {
        // Asked many times a frame: each type looks up its key of the profile once, as the keys are all registered
        // before the game starts.
        static const ProfilePart* const part = PartOf(TypeId::Of<T>());
        return std::static_pointer_cast<T>(FindRecord(TypeId::Of<T>(), part));
    }

    template <class T>
    std::shared_ptr<Box<T>> GetBox() const {
        return std::static_pointer_cast<Box<T>>(GetRepo(TypeId::Of<T>(), Repository::Shape::Box));
    }

    /// Empties the box.
    template <class T>
    bool Remove() {
        return EmptyBox(TypeId::Of<T>());
    }

    // Lists.

    /// Outside a list that has rows, this gives the last row with `defaultLast`, and throws without.
    template <class T>
    std::shared_ptr<T> Get(int index, bool defaultLast) const {
        return std::static_pointer_cast<T>(
            FindRow(TypeId::Of<T>(), index, defaultLast ? Outside::Last : Outside::Throw));
    }

    template <class T>
    std::shared_ptr<T> GetClamped(int index) const {
        return std::static_pointer_cast<T>(FindRow(TypeId::Of<T>(), index, Outside::Clamp));
    }

    template <class T>
    std::shared_ptr<T> GetRepeated(int index) const {
        return std::static_pointer_cast<T>(FindRow(TypeId::Of<T>(), index, Outside::Repeat));
    }

    template <class T>
    std::shared_ptr<T> GetById(int id) const {
        const auto list = FindList(TypeId::Of<T>());
        return list ? std::static_pointer_cast<T>(list->FindRecord(id)) : nullptr;
    }

    template <class T>
    Rows<T> GetAll() const {
        return Rows<T>(FindList(TypeId::Of<T>()));
    }

    template <class T>
    int Count() const {
        return static_cast<int>(GetAll<T>().size());
    }

    template <class T>
    std::shared_ptr<CrudCompositeRepository<T>> GetRepository() const {
        return std::static_pointer_cast<CrudCompositeRepository<T>>(FindList(TypeId::Of<T>()));
    }

    /// Throws, naming the type, when no list of it is bound: a row that went nowhere would read as an empty table.
    template <class T>
    void Add(std::shared_ptr<T> row) {
        ListToAddTo(TypeId::Of<T>())->AddRecord(std::move(row));
    }

    template <class T>
    bool Remove(int id) {
        const auto list = FindList(TypeId::Of<T>());
        return list && list->Remove(id);
    }

    template <class T>
    bool Clear() {
        return ClearList(TypeId::Of<T>());
    }

    // Keyed tables. The key type is always spelt out: `Get<AltChapterConfig, int>(3)`.

    template <class TValue, class TKey>
    std::shared_ptr<TValue> Get(const std::type_identity_t<TKey>& key) const {
        const auto table = GetComponentRepository<TValue, TKey>();
        return table ? table->GetByOwner(key) : nullptr;
    }

    template <class TValue, class TKey>
    Rows<TValue> GetAll() const {
        return Rows<TValue>(GetComponentRepository<TValue, TKey>());
    }

    /// Throws, naming the type, when no keyed table of it is bound.
    template <class TValue, class TKey>
    void Add(std::shared_ptr<TValue> row) {
        std::static_pointer_cast<ComponentRepository<TValue, TKey>>(
            KeyedToAddTo(TypeId::Of<Keyed<TValue, TKey>>(), TypeId::Of<TValue>()))
            ->Add(std::move(row));
    }

    template <class TValue, class TKey>
    std::shared_ptr<ComponentRepository<TValue, TKey>> GetComponentRepository() const {
        return std::static_pointer_cast<ComponentRepository<TValue, TKey>>(
            FindKeyed(TypeId::Of<Keyed<TValue, TKey>>(), Repository::Shape::KeyedList));
    }

    /// A copy of a row of a table of values.
    template <class TValue, class TKey>
    std::optional<TValue> GetValue(const std::type_identity_t<TKey>& key) const {
        const auto table = GetStructRepository<TValue, TKey>();
        return table ? table->GetByKey(key) : std::nullopt;
    }

    template <class TValue, class TKey>
    std::shared_ptr<StructReadOnlyRepository<TValue, TKey>> GetStructRepository() const {
        return std::static_pointer_cast<StructReadOnlyRepository<TValue, TKey>>(
            FindKeyed(TypeId::Of<Keyed<TValue, TKey>>(), Repository::Shape::Values));
    }

private:
    /// What an index outside a list gives.
    enum class Outside { Throw, Last, Clamp, Repeat };

    /// Logs why there is none, which `FindKeyed` does not.
    std::shared_ptr<Repository> GetRepo(TypeId type, Repository::Shape kind) const;
    std::shared_ptr<Repository> FindKeyed(TypeId type, Repository::Shape kind) const;
    std::shared_ptr<RecordList> FindList(TypeId type) const;
    std::shared_ptr<RecordList> ListToAddTo(TypeId type) const;
    std::shared_ptr<Repository> KeyedToAddTo(TypeId keyed, TypeId row) const;
    static const ProfilePart* PartOf(TypeId type);
    /// `part` is the profile's key of the type, if it has one.
    AnyRecord FindRecord(TypeId type, const ProfilePart* part) const;
    AnyRecord FindRow(TypeId type, int index, Outside outside) const;
    bool EmptyBox(TypeId type);
    bool ClearList(TypeId type);

    Inject<Box<ProfileData>> _profileData;
    InjectAll<LibraryEntry> _entries;
    std::unordered_map<TypeId, std::shared_ptr<Repository>> _entryMap;
};
