// The pyramid's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(PyramidEvent, {.Section = true, .EventSpinner = true, .Place = WindowPlace::MainMechanicSection});
REGISTER_WINDOW_KIND(PyramidOffer, {.PopupRank = 93, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(PyramidOutOfCoins, {.PopupRank = 95, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(PyramidMissionBoard, {.PopupRank = 91});
REGISTER_WINDOW_KIND(PyramidMissionPrize, {.SubPopup = true});
REGISTER_WINDOW_KIND(PyramidMissionReward, {.PopupRank = 92, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(PyramidTutorial, {.PopupRank = 94});
