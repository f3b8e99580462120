#pragma once

#include "data/profile/DmRecords.h"

/// A direct message to the player arrived, as an entry of the history.
struct DmReceivedSignal {
    DmHistoryEntry Entry;
};

/// The names and levels of more senders arrived.
struct AdditionalDmUserDataFetchedSignal {};

/// A gift of a direct message was sent or collected.
struct DmGiftInteractedSignal {};
