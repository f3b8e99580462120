#pragma once

#include "ui/windows/UiBlueprintType.h"

/// The kind of the screen in front. Popups do not change it.
struct CurrentScreenType {
    UiBlueprintType Type = UiBlueprintType::None;
};
