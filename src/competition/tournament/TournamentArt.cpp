/*
 * Adds a listing step to the Uos art set: when run, it resolves the library and inserts a key
 * built from the theme of each TournamentInfo row.
 */
#include "assets/holders/ObjectStorageArt.h"
#include "competition/tournament/TournamentData.h"
#include "data/Library.h"
#include "engine/di/Container.h"

namespace {

/// The main picture of every tournament in the table.
void ListTournamentArt(Container& container, const ObjectStorageArt::KeyOf& keyOf, ObjectStorageArt::Keys& keys) {
    for (const auto& tournament : container.Resolve<Library>().GetAll<TournamentInfo>())
        keys.insert(keyOf(ObjectStorageAddress::TournamentMain(tournament->Theme)));
}

} // namespace

REGISTER_OBJECT_STORAGE_ART(ObjectStorageArt::Set::Uos, 10, &ListTournamentArt);
