#pragma once

#include "engine/base/Enum.h"

/// Every kind of timed event. The numbers stand in saves and server data.
NAMED_ENUM(TlEventType, None = 0, Attack = 1, Raid = 2, TravelMaster = 3, Puzzle = 4, Trading = 5, SunnyDays = 6,
           MusicNights = 7, SportEvent = 8, MotorEvent = 9, PelicanPost = 10, Halloween = 11, FunTraveler = 12,
           TravelTime = 13, BetBig = 14, NewYears = 15, Christmas = 16, GemsMultiplier = 17, PurchaseMultiplier = 18,
           CouponEvent = 19, ChestMania = 20, PiggyBank = 21, Airplanes = 22, Build = 23, NewbieFestival = 24,
           AirBalloons = 25, SuperTraveler = 26, SuperAttack = 27, SuperRaid = 28, LargeCoin = 29, SmallCoin = 30,
           Pyramid = 31, SuperAttackRaid = 32, AdditionalEventOne = 33, SocialEvent = 34, TeamChest = 35,
           AttackMania = 36, CandyRush = 37, CoolFrenzy = 38, DreamVacation = 39, GemCollector = 40, RoadTrip = 41,
           RockNRoll = 42, TripShot = 43, Building = 44, Bingo = 45, SpecialGift = 46, SpecialEnergy = 47,
           TravelAlt1 = 48, TravelAlt2 = 49, TravelAlt3 = 50, TravelAlt4 = 51, WalkOfFame = 52, CelebrityMansions = 53,
           PaparazziFinds = 54, BoardGame = 55, TieredTravel1 = 56, TieredTravel2 = 57, TieredTravel3 = 58,
           TieredTravel4 = 59, BoardGameGiftEvent = 60, BoardGameChestEvent = 61, FestivalExtra = 62,
           UpdateGameEvent = 63, SurpriseBalloon = 64);
