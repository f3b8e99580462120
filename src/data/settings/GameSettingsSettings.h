#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventType.h"

#include <string>
#include <vector>

/// The settings that belong to no one feature.
struct GameSettingsSettings {
    int FPSLimit = 60;
    int LevelCount = 0;
    int DailySpinsUnlockAtTickets = 10;
    int DailySpinsButtonShowAtTickets = 5;
    bool DisableTutorial = false;
    float RepairCostMultiplier = 0.25f;
    /// The engine follows one finger only.
    static constexpr bool EnableMultiTouch = false;
    float DisablePassiveIncome = 10;
    int AllowForceNewsAfterSpins = 100;
    int UnlockPuzzleTickets = 60;
    int UnlockDailyGift = 40;
    float PuzzleEventMultiplier = 100;
    int AttackTargetAfterTickets = 1;
    int ShowShieldAfterSpins = 5;
    int GoneForALongTime = 10;
    /// The pictures, as "atlas/sprite", of players without one of their own: of picture 0, and of any other.
    std::string DefaultAvatar = "friends/avatar_default";
    std::string DefaultAvatar2 = "friends/avatar_default2";
    int OutOfShieldTimeoutInMin = 15;
    int ShieldAmountMinutes = 30;
    int TicketsToShowTournamentProgressInVillageTreshold = 10;
    /// A week: the trade shop's stock refills at Monday's midnight, and its countdown runs until then.
    int TradeShopRestockHours = 168;
    int OnlineUserTimoutInSeconds = 120;
    std::vector<PlayerCurrency> ChapterCompleteRewards;
    int StarTokenUnlock = 45;
    TlEventType Override = TlEventType::None;
};
