#pragma once

#include "engine/base/Enum.h"

/// Every kind of thing that can be bought.
NAMED_ENUM(ProductType, None = 0, TornadoRefresh = 1, ActivateMrMax = 2, CarSpeedup = 3, PremiumDailySpin = 4,
           MarkWanted = 5, Car = 6, CoinPack = 7, SpinPack = 8, Shield = 9, SuperShield = 10, HardCurrency = 11,
           Exchange = 12, GoldenPuzzlePack = 13, TolSpecialDeal = 14, IapMultiply = 15, StarterPack = 16,
           SpecialOffer = 17, Bundle = 18, Magic = 19, Chest = 20, UnitUpgrade = 21, UnitRepair = 22, MrMaxToken = 23,
           TornadoToken = 24, WantedToken = 25, Spin = 26, UseGoldenPiece = 27, UseShield = 28, PiggyBank = 29,
           UseCarSpeedup = 30, RestoreUnits = 31, Tournament = 32, TeamToken = 33, SurpriseBalloon = 34);
