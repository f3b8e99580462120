#pragma once

#include "engine/base/Enum.h"

/// The family of an event type, as its description in `EventSettings` gives it.
NAMED_ENUM(TlEventDescriptor, Undescribed = 0, AdditionalEvent = 1, CollectionEvent = 2, VillageCompleteEvent = 3,
           FrenzyEvent = 4, ChestMania = 5, ProgressEvent = 6, FestivalEvent = 7, TeamEvent = 8, PlayroomEvent = 9,
           TieredTravelEvent = 10);
