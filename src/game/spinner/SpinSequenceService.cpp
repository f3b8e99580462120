/*
 * Chooses the spin list index and leaves it in the injected holder. Refresh settles new players
 * first, then may start a happy period, and falls back to the event lookup when none is running or
 * its time is up.
 */
#include "game/spinner/SpinSequenceService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/records/SpinSequenceIdHolder.h"
#include "engine/di/Service.h"
#include "events/core/EventService.h"

REGISTER_SERVICE(SpinSequenceService);

bool SpinSequenceService::Refresh() {
    const auto stats = _data->Get<GameStats>();
    // Missing stats count as a new player. With 81 spins the normal list is forced; from 82 on,
    // the other rules apply.
    if (!stats || stats->TotalSpins < MinSpinsForEventSequence) {
        _holder->SpinSequenceIndex = NormalSequence;
        return true;
    }
    const DateTime now = ServerTime::Now();
    const auto wallet = _data->Get<Currencies>();
    const bool longAway = now - stats->LastTimeRemoteDataVerified > TimeSpan::FromHours(StartHappySequenceAfterHours);
    if (longAway && wallet && wallet->Energy < MaxHappySequenceEnergy) {
        // While both conditions hold, each call moves the end to 30 minutes from now.
        stats->HappySequenceExpiresAt = now + TimeSpan::FromMinutes(HappySequenceMinutes);
        _holder->SpinSequenceIndex = HappySequence;
    }
    if (_holder->SpinSequenceIndex != HappySequence) {
        UpdateNonHappyIndex();
        return false;
    }
    if (now > stats->HappySequenceExpiresAt)
        UpdateNonHappyIndex();
    return true;
}

void SpinSequenceService::UpdateNonHappyIndex() {
    _holder->SpinSequenceIndex = _events->CheckIfEventsOverrideSpinIndex().value_or(NormalSequence);
}
