#pragma once

#include "engine/base/Enum.h"

/// How much is asked of the server: its time, a few of its lists, or the whole profile.
NAMED_ENUM(SyncType, TimeOnly = 0, Small, Full);

struct ServerSyncCompletedSignal {
    SyncType Type = SyncType::TimeOnly;
};

/// A full sync has replaced the profile and applied its configuration: what is derived from the profile is set up anew.
struct FullSyncAppliedSignal {};

/// `DataLoader::SaveAndSyncGame` is about to save.
struct SaveAndSyncSignal {};

/// The server has stored the upload that `DataLoader::SaveGameAndFireSignal` asked for.
struct ProfilePutDataCompleted {};

/// The player is back after less than five minutes.
struct UpdateActiveTournamentPointsSignal {};

/// A small sync has replaced the list of offers.
struct SpecialOffersUpdatedSignal {};

/// The upload of a save-and-sync is stored, and the full load that brings new offers is about to start.
struct SpecialOffersRefreshFromServer {};
