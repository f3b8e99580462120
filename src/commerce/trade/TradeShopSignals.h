#pragma once

/// The trade shop's stock has refilled for the new week.
struct TradeShopRestockSignal {};

/// The player has seen the refilled stock.
struct TradeShopRestockSeenSignal {};
