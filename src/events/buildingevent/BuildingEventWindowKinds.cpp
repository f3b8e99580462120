// The building event's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(BuildingEventMap, {.PopupRank = 37, .HighPriority = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventLocation, {.PopupRank = 38, .HighPriority = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventBuildingInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventBuildingAvailable, {.SubPopup = true});
REGISTER_WINDOW_KIND(BuildingEventShed, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventSupplyInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(ToolboxFound, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_WINDOW_KIND(ToolboxClaim, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(BuildingEventReward, {.SubPopup = true});
REGISTER_WINDOW_KIND(BuildingEventHype, {.SubPopup = true, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(BuildingEventInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BuildingEventUnlocked, {.SubPopup = true, .TapOutsideCloses = false});
