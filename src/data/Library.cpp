/*
 * Resolves a type to its repository through one map, which OnInjected fills and Patch changes, so
 * lookups find nothing bound before OnInjected has run. The header's templates are thin casts over
 * these untyped methods. A static cast checks nothing at run time, so the stored Kind is compared
 * first.
 */
#include "data/Library.h"

#include "data/profile/ProfileParts.h"
#include "data/profile/ProfileSerializer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(Library);

void Library::OnInjected() {
    for (const LibraryEntry* entry : _entries) {
        // emplace leaves an existing entry alone and reports false, which is how a duplicate key
        // is caught.
        if (!_entryMap.emplace(entry->KeyType, entry->Repository).second)
            Fail("Two repositories are bound for {}", entry->KeyType.Name());
    }
}

// Overwrites without the duplicate check of OnInjected. Callers that already hold the old
// repository keep using it.
void Library::Patch(LibraryEntry entry) {
    _entryMap[entry.KeyType] = std::move(entry.Repository);
}

std::shared_ptr<Repository> Library::GetRepo(TypeId type, Repository::Shape kind) const {
    const auto found = _entryMap.find(type);
    if (found == _entryMap.end()) {
        Log::Warning("There is no repository of type {}", type.Name());
        return nullptr;
    }
    if (found->second->Kind != kind) {
        Log::Info("Repo is of type {1}<{0}> but requested type {2}<{0}>", type.Name(), ToString(found->second->Kind),
                  ToString(kind));
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<Repository> Library::FindKeyed(TypeId type, Repository::Shape kind) const {
    const auto found = _entryMap.find(type);
    return found != _entryMap.end() && found->second->Kind == kind ? found->second : nullptr;
}

std::shared_ptr<RecordList> Library::FindList(TypeId type) const {
    return std::static_pointer_cast<RecordList>(GetRepo(type, Repository::Shape::List));
}

std::shared_ptr<RecordList> Library::ListToAddTo(TypeId type) const {
    const auto list = FindKeyed(type, Repository::Shape::List);
    if (!list)
        Fail("A row of {} was added, but no list of them is bound", type.Name());
    return std::static_pointer_cast<RecordList>(list);
}

// `keyed` finds the table, while `row` only names the record type in the error.
std::shared_ptr<Repository> Library::KeyedToAddTo(TypeId keyed, TypeId row) const {
    const auto table = FindKeyed(keyed, Repository::Shape::KeyedList);
    if (!table)
        Fail("A row of {} was added, but no table of them is bound under that key", row.Name());
    return table;
}

const ProfilePart* Library::PartOf(TypeId type) {
    return ProfileSerializer::FindPart(type);
}

// The profile wins over the box. If the type has a part, its value is returned even when null,
// without trying the box.
AnyRecord Library::FindRecord(TypeId type, const ProfilePart* part) const {
    // Asked many times a frame: the box keeps the profile alive, so it is read without a share of it.
    if (const auto* profile = static_cast<const ProfileData*>(_profileData->Record.get()); profile && part)
        return part->Getter(*profile);
    const auto box = GetRepo(type, Repository::Shape::Box);
    return box ? static_cast<AnyBox&>(*box).Record : nullptr;
}

AnyRecord Library::FindRow(TypeId type, int index, Outside outside) const {
    const auto list = FindList(type);
    // An empty list must stop here: below, Clamp would get an upper bound of -1 and Repeat would
    // divide by zero.
    if (!list || list->Count() == 0)
        return nullptr;

    const int count = list->Count();
    switch (outside) {
    // The index goes on unchanged, which leaves the range check to RecordAt.
    case Outside::Throw: break;
    // With 5 rows, both -1 and 7 give row 4, whereas Clamp turns -1 into row 0.
    case Outside::Last: index = index < 0 || index >= count ? count - 1 : index; break;
    case Outside::Clamp: index = std::clamp(index, 0, count - 1); break;
    // The remainder of a negative number is negative in C++, hence the second step: with 5 rows, 7
    // gives 2 and -1 gives 4.
    case Outside::Repeat: index = (index % count + count) % count; break;
    }
    return list->RecordAt(index);
}

// Drops only the box's share of the record, so other holders keep it. True means that the box
// exists, even if it was already empty.
bool Library::EmptyBox(TypeId type) {
    const auto box = GetRepo(type, Repository::Shape::Box);
    if (box)
        static_cast<AnyBox&>(*box).Record.reset();
    return box != nullptr;
}

bool Library::ClearList(TypeId type) {
    const auto list = FindList(type);
    if (list)
        list->Clear();
    return list != nullptr;
}
