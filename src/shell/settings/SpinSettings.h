#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

/// The spinner's tuning, and the spin counts at which features unlock. Nobody spins while the play screen is the main
/// mechanic, so whatever should be live there has a threshold of 0.
struct SpinSettings {
    struct BetAutoSelect {
        int BetIndex = 0;
        int64_t EnergyRequirements = 0;
    };

    int TournamentsAfter = 0;
    int RealTimeTournamentsShow = 0;
    int EventsAfter = 0;
    int FrenzyAfter = 0;
    int SpecialEventsAfter = 0;
    int NewbieFestivalAfter = 0;
    int FooterDailyNotifAfterSpins = 0;
    int FooterNotificationAfterSpins = 0;
    int FooterVisibleAfterSpins = 0;
    /// The energy above which a higher bet speeds the reels up.
    int TurnOnSpeedAfter = 50;
    int SpinBetAfter = 0;
    int LargeVictimCalculationAfter = 0;
    int LargeVictimSpinsBetween = 0;

    /// These two have an entry for each of `CurrenciesSettings::SpinBetValues`.
    std::vector<int> SpinBetTotalSpinsRequirements = {0, 20, 40, 80, 150, 300};
    std::vector<int> SpinBetEnergyRequirements = {0, 2, 3, 50, 150, 600};
    /// By rising energy.
    std::vector<BetAutoSelect> SpinBetAutoSelectRequirements = {{0, 0}, {1, 60}, {2, 120}, {3, 300}, {4, 800}};
    int EnergyMinimumRequirement = 100;
    /// The bet indexes for a player who is out of spins: the highest, the selected, and that of the board game.
    int DoesntMeetRequirementBet = 3;
    int DoesntMeetRequirementSelect = 3;
    int DoesntMeetRequirementSelectBG = 0;
    int AllowShowTicketInfoAfter = 0;

    float VillageLevelSpeedupDecrement = 0.1f;
    int VillageLevelSpeedupAfter = 5;
    float DefaultSpeedup = 1;
    float CardsDefaultSpeedup = 1;
    /// In seconds.
    int SuperBetAnimationTimeout = 8;
    /// By bet index.
    std::vector<float> SpinReelAnimationTimeDecrement = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
    std::vector<float> CardAnimationTimeDecrement = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
    std::vector<int> BetSkipSteps = {1, 2, 3, 5, 10, 30};

    Color UnclockSpinsColor = Color::Hex(0xffd84d);
    int UnclockSpinsFontSize = 56;
    int TradeShopNotificationAtSpins = 150;
    int OutOfSpinsOfferAtSpins = 100;

    int AutoSpinTipsTotalSpinsReq = 69;
    int AutoSpinTipsNumSpins = 5;
    int AutoSpinTipsNumShowPerPeriod = 2;
    float AutoSpinTipsPeriodInDays = 1;
    float AutoSpinTipsDuration = 10;
};
