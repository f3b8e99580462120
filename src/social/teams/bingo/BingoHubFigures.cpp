// The bingo's completed collections, which the hub shows beside the player's name.
#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "net/hub/HubFigures.h"

REGISTER_HUB_FIGURE({.Header = "X-Spinner-BingoCollections",
                     .Stat = "BingoCollections",
                     .Read = [](Library& data) -> int64_t {
                         const auto bingo = data.Get<BingoEventCache>();
                         return bingo ? bingo->CompletedCollections : 0;
                     }});
