// Two kinds of the tree of life that have no window.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(TolChestRewards, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(TolGetMoreCars, {.SubPopup = true, .Dimmed = false});
