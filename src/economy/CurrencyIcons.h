#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/CurrencyType.h"

/// The icons by which the screens show a currency.
namespace CurrencyIcons {

/// A gift for a type without one of its own.
SpriteSheetAddress GetSmallIconPath(CurrencyType type);
/// The small icon for a type without a large one.
SpriteSheetAddress GetLargeIconPath(CurrencyType type);

} // namespace CurrencyIcons
