/*
 * Runs the player's side of a team bingo event on one cached record, BingoEventCache, which holds
 * the card, the queue of numbers still to call, the points and the collected items. CallWithTokens
 * pays for calls and passes them to CallNumbers, which takes numbers off PlayableSequence and then
 * lets the rest of the game be refitted to the team's recent activity. Spent tokens also gather in
 * a batch that goes out on a timer or when the app pauses. Teammates' points turn into gifted
 * numbers, worked out at login for time offline and push by push while online. Initialize must run
 * first, since its subscriptions keep the cache in step with the event.
 */
#include "social/teams/bingo/BingoEventService.h"

#include "assets/holders/IChapterAssets.h"
#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/configs/DynamicConfig.h"
#include "data/kinds/AchievementType.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "data/records/BingoEventRecords.h"
#include "data/records/UserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Random.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "net/hub/ConnectionService.h"
#include "net/profile/DataLoader.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoConfigs.h"
#include "social/teams/bingo/BingoSignals.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiBlueprintData.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(BingoEventService);

namespace {

int64_t NowSeconds() {
    return ServerTime::Now().ToUnixTimestamp();
}

// Treats the zero value of T as "not configured", so a setting of 0 cannot be expressed: Or(0, 75)
// gives 75, Or(60, 75) gives 60.
template <class T>
T Or(T value, T fallback) {
    return value == T{} ? fallback : value;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void BingoEventService::Initialize() {
    // Sends the waiting points before the pause takes hold, since the timed loop may not get to
    // run while the app is suspended.
    _signal->Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
        if (signal.Pausing)
            TrySendBatches();
        Paused = signal.Pausing;
    });
    _signal->Subscribe<LoggedInGameSignal>(this, [this] { StartupHandleOfflineFlow(); });
    _signal->Subscribe<UserJoinedTeamSignal>(this, [this] { ValidateBingoEventCache(); });
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { LoadComplete(); });
    // Pushed points are noted only for the listed bingo event and while the player has a team.
    // They are replayed over loaded data in KeepHeardPoints.
    _signal->Subscribe<TeamEventUpdatedRequestSignal>(this, [this](const TeamEventUpdatedRequestSignal& signal) {
        const TeamEventUpdatedRequest& update = signal.Request;
        if (const auto state = State(); state && state->Identifier == update.EventId && _teams->HasTeam())
            _heard.Hear(_teams->GetMyTeamId(), update.EventId, update.UserId, update.UserPoints, update.TeamPoints);
    });
    _signal->Subscribe<TeamsTabChangedSignal>(
        this, [this](const TeamsTabChangedSignal& signal) { _selectedTab = signal.ChangedTo; });
    _batchRoutine = BatchRoutine();
    // TryReset goes first so that RepairCache works on a cache already settled for the current
    // event, not on leftovers of an ended one.
    TryReset();
    RepairCache();
}

// Waits before sending, so the first timed batch leaves BatchSeconds after Initialize.
// TrySendBatches returns at once when nothing has gathered.
Async<> BingoEventService::BatchRoutine() {
    for (;;) {
        co_await Delay(BatchSeconds);
        TrySendBatches();
    }
}

void BingoEventService::RepairCache() {
    const auto cache = Cache();
    if (!cache)
        return;
    // CallWithTokens raises both counters by the same amount, so the running total can't rightly
    // be below this event's figure. A cache with a lower total is lifted here.
    cache->TotalTeamChipsCalled = std::max<int64_t>(cache->TotalTeamChipsCalled, cache->CurrencyPlayed);
    // Online gifts don't outlive a restart, except those noted as earned but not collected, and
    // these come back only if no offline gifts are waiting.
    cache->NumbersEarnedOnline = cache->NumbersEarnedOnlineRaw = 0;
    if (cache->NumbersEarnedOffline == 0 && cache->NumbersEarnedOnlineButNotCollected != 0)
        cache->NumbersEarnedOnline = cache->NumbersEarnedOnlineButNotCollected;
    if (const BingoEventProgressData* progress = Progress()) {
        if (const auto mine = progress->Contributors.find(MyUserId()); mine != progress->Contributors.end())
            cache->MyEventPoints = mine->second;
    }
    const BingoEventAddOnData* addOn = AddOn();
    const int group = addOn ? addOn->GroupId : 1;
    // Runs only when neither stored id matches the event's group, and GiftListsRead keeps it from
    // running again. The gift lists are emptied because they hold ids of the old group;
    // TryGenerateItemGiftList refills them from the new one.
    if (group != cache->ItemGroupId && group != cache->BoardVisualId && !cache->GiftListsRead) {
        cache->ItemGroupId = cache->BoardVisualId = group;
        cache->ItemGiftList.clear();
        cache->ItemWeights.clear();
        cache->GiftListsRead = true;
        Log::Error("One time migration, sync the cake (and metagame items) w/ server data groupId={0}", group);
    }
    // Keeps one giver entry per card cell, so a cell index from CardIndexOf can be used on this
    // list too. An empty string means no giver.
    if (cache->GameBoardNumberGifters.size() != BingoEventCache::CardCells)
        cache->GameBoardNumberGifters.assign(BingoEventCache::CardCells, "");
}

void BingoEventService::Tick() {
    // Holds off while a validation has been asked for and no load has completed yet, as the cache
    // may still belong to another event.
    if ((!_loaded && _validating) || !_teams->HasTeam())
        return;
    const auto cache = Cache();
    const auto teams = _library->Get<TeamCacheData>();
    if (!cache || !teams || !teams->MyTeamData || !State())
        return;
    // The cached team id follows the player's team only once it has two members or more; in a team
    // of one the earlier id stays.
    if (teams->MyTeamData->Members->size() >= 2 && cache->TeamId != teams->MyTeamData->TeamId)
        cache->TeamId = teams->MyTeamData->TeamId;
}

// Records.

std::shared_ptr<BingoEventCache> BingoEventService::Cache() const {
    return _library->Get<BingoEventCache>();
}

const BingoEventAddOnData* BingoEventService::AddOn() const {
    return _events->GetAdditionalDataTyped<BingoEventAddOnData>(TlEventType::Bingo);
}

BingoEventProgressData* BingoEventService::Progress() const {
    EventAddOn progress = _events->GetEventProgressData(TlEventType::Bingo);
    return progress.Edit<BingoEventProgressData>();
}

std::shared_ptr<EventState> BingoEventService::State() const {
    return _events->GetEventState(TlEventType::Bingo);
}

bool BingoEventService::IsActive() const {
    return _events->IsEventActive(TlEventType::Bingo);
}

std::string BingoEventService::MyUserId() const {
    const auto me = _library->Get<MeUserData>();
    return me ? me->UserId() : "";
}

// The cache and the running event.

void BingoEventService::TryReset() {
    // Settles which event the cache belongs to. A matching identifier keeps the cache, a matching
    // end time under a new identifier adopts that identifier, and anything else moves the items to
    // the payout list and clears the cache.
    const auto cache = Cache();
    if (!cache)
        return;
    // Restores a missing lifetime total from what proves earlier play: 3 completed collections
    // give 3, and payout items alone give 1. It must not stay 0, because TryGenerateItemGiftList
    // takes 0 as a player's first set.
    if (cache->CompletedCollectionTotal == 0 && (cache->CompletedCollections > 0 || !cache->PayoutItems.empty()))
        cache->CompletedCollectionTotal = cache->CompletedCollections > 0 ? cache->CompletedCollections : 1;
    const auto state = State();
    if (state && state->Identifier == cache->EventIdentifier) {
        cache->EventValidUntil = state->EndsIn.ToUnixTimestamp();
        return;
    }
    // Same end time but another identifier counts as the same event, so progress is kept and only
    // the identifier changes.
    if (state && state->EndsIn.ToUnixTimestamp() == cache->EventValidUntil) {
        cache->EventIdentifier = state->Identifier;
        return;
    }
    // The cache belongs to an ended event. Its items join whatever leftovers still wait to be paid.
    bool added = false;
    for (const SimpleBingoItem& item : cache->Items) {
        if (item.Amount <= 0)
            continue;
        const auto waiting = std::ranges::find(cache->PayoutItems, item.Id, &SimpleBingoItem::Id);
        if (waiting != cache->PayoutItems.end())
            waiting->Amount += item.Amount;
        else
            cache->PayoutItems.push_back(item);
        added = true;
    }
    // Must be read before ResetCache, which is handed the new event's group. A group already
    // recorded for older leftovers is not overwritten.
    if (added && cache->PayoutItemGroupId == 0)
        cache->PayoutItemGroupId = cache->ItemGroupId;
    // A hard reset, which also drops points not yet sent, so that they aren't credited to the next
    // event.
    ResetCache(false, false);
    if (state) {
        cache->EventValidUntil = state->EndsIn.ToUnixTimestamp();
        cache->EventIdentifier = state->Identifier;
    }
}

void BingoEventService::ResetCache(bool softReset, bool semiHardReset) {
    const auto cache = Cache();
    if (!cache)
        return;
    const BingoEventAddOnData* addOn = AddOn();
    cache->Reset(softReset, semiHardReset, static_cast<int>(_settings->ItemGroups.size()), addOn ? addOn->GroupId : 1,
                 static_cast<int>(_settings->BoardVisuals.size()));
    // A soft reset merely starts a new card within the same event, so tokens already spent must
    // stay in the batch until they are sent.
    if (!softReset)
        ClearBatch();
}

void BingoEventService::ValidateBingoEventCache() {
    // Asked for even before any bingo is listed: the sync brings the list, and its load settles the cache.
    _validating = true;
    // This may be refused by the waiting time, but _validating stays set, so the next completed
    // load still runs TryReset.
    TryRefreshProfileDataAndCheckEvent();
}

// Spaces out syncs by powers of five: with the counter at 1 the gap is 5 seconds, at 2 it is 25,
// at 3 it is 125. A call inside the gap is dropped, not queued.
void BingoEventService::TryRefreshProfileDataAndCheckEvent() {
    const DateTime now = ServerTime::Now();
    if (_lastTimeProfileFetched + TimeSpan::FromSeconds(std::pow(5.0, _timesProfileTriedFetching)) > now)
        return;
    _dataLoader->SaveAndSyncGame();
    _lastTimeProfileFetched = now;
    ++_timesProfileTriedFetching;
}

void BingoEventService::LoadComplete() {
    _loaded = true;
    // Goes before TryReset and regardless of validation, since any load can bring points older
    // than those already pushed by the hub.
    KeepHeardPoints();
    // Reads and clears the flag in one step, so one request for validation leads to one TryReset.
    if (std::exchange(_validating, false))
        TryReset();
}

// The card.

std::vector<int> BingoEventService::GenerateBoardNumbers() {
    // Fills the card in groups of five cells, each from its own block of fifteen numbers: group 0
    // from 1 to 15, group 1 from 16 to 30, group 4 from 61 to 75. The free cell keeps 0, which is
    // never drawn.
    std::vector<int> numbers(BingoEventCache::CardCells, 0);
    for (int group = 0; group < 5; ++group)
        for (int row = 0; row < 5; ++row) {
            const int cell = group * 5 + row;
            if (cell == BingoEventCache::FreeCell)
                continue;
            int number = 0;
            // Draws again until the number is new to the card. This ends because a group needs at
            // most five of its fifteen numbers.
            do
                number = _random->Range(group * 15 + 1, group * 15 + 16);
            while (Contains(numbers, number));
            numbers[cell] = number;
        }
    return numbers;
}

void BingoEventService::InsertSpareNumber(std::vector<int>& spareA, std::vector<int>& spareB) {
    // Uses up spareA before touching spareB, so callers put the numbers they prefer in the first
    // list.
    std::vector<int>& from = spareA.empty() ? spareB : spareA;
    if (from.empty())
        return;
    const int number = from.back();
    from.pop_back();
    auto& sequence = Cache()->PlayableSequence;
    const int size = static_cast<int>(sequence.size());
    // The upper bound is exclusive, so with 5 entries the index is 0 to 3 and the new number lands
    // ahead of the last entry. The last card number therefore stays last, and padding a game never
    // makes it end on a miss.
    const int index = size < 2 ? 0 : _random->Range(0, size - 1);
    sequence.insert(sequence.begin() + index, number);
}

// Works in two stages: it deals a new card if forced or if there is none, then refits the uncalled
// part of the game if the advised length has changed. It returns true only when a new card was
// dealt.
bool BingoEventService::TryGenerateGameAndPlayableSequence(bool force) {
    const auto cache = Cache();
    if (!State() || !cache)
        return false;
    bool made = false;
    if (force || cache->GameBoardNumbers.empty()) {
        // The reset has to precede the deal, as everything below writes the new game into the same
        // cache.
        ResetCache(true, false);
        cache->GameBoardNumbers = GenerateBoardNumbers();
        cache->GameBoardNumberGifters.assign(BingoEventCache::CardCells, "");
        const BingoEventAddOnData* addOn = AddOn();
        // Longer games than the spare numbers can fill are cut short.
        const int maxWin = std::min(Or(addOn ? addOn->MaxWin : 0, MAX_WIN), MAX_WIN_LIMIT);
        // Capped by maxWin so that the range drawn below can't be inverted when the configured
        // minimum is the larger.
        const int minWin = std::min(Or(addOn ? addOn->MinWin : 0, MIN_WIN), maxWin);
        // Both lists receive the same numbers that aren't on the card. With 24 on the card that is
        // 51 each, so such a number can be called twice and a game can hold at most 24 + 102 = 126
        // calls.
        std::vector<int> spareA, spareB;
        for (int number = 1; number <= 75; ++number) {
            if (Contains(cache->GameBoardNumbers, number)) {
                cache->PlayableSequence.push_back(number);
            } else {
                spareA.push_back(number);
                spareB.push_back(number);
            }
        }
        _listRandom->Shuffle(cache->PlayableSequence);
        _listRandom->Shuffle(spareA);
        _listRandom->Shuffle(spareB);
        // Both limits can be drawn, and one is added: a minimum of 40 and a maximum of 50 give 41
        // to 51. The result only adds misses, so a length below the count of card numbers still
        // calls all of these.
        cache->OriginalGameLength = _random->Range(minWin, maxWin + 1) + 1;
        // A fresh game is built without any shortening. Setting 0 lets the comparison below apply
        // the current advice to it at once.
        cache->GeneratedDeltaLength = 0;
        while (std::cmp_less(cache->PlayableSequence.size(), cache->OriginalGameLength) &&
               !(spareA.empty() && spareB.empty()))
            InsertSpareNumber(spareA, spareB);
        made = true;
    }
    if (_currentAdvisableGameLengthDelta == cache->GeneratedDeltaLength)
        return made;
    const int delta = _currentAdvisableGameLengthDelta;
    // Takes out the uncalled misses and leaves the card numbers still to be hit, in their order.
    // Misses are then added back to suit the new length.
    std::erase_if(cache->PlayableSequence, [&](int number) { return !Contains(cache->GameBoardNumbers, number); });
    std::vector<int> spareA, spareB;
    for (int number = 1; number <= 75; ++number) {
        if (Contains(cache->GameBoardNumbers, number))
            continue;
        // Numbers not yet missed in this game go into the preferred list; spareB holds the missed
        // ones as well, so repeats come in once the fresh ones run out.
        if (!Contains(cache->NumbersMissed, number))
            spareA.push_back(number);
        spareB.push_back(number);
    }
    _listRandom->Shuffle(spareA);
    _listRandom->Shuffle(spareB);
    // What is left of the game: its length less every call made so far, the misses and the hits alike. Counting the
    // misses alone would lengthen a game that a busy team shortens by as many calls as the card has been hit.
    const int length = cache->OriginalGameLength + delta - cache->NumPlayed - cache->NumNumbersHit;
    // With an original length of 50, a delta of -5, 20 misses and 10 hits, 15 calls remain; 14
    // card numbers are left, so one miss is added. Length can turn negative in a long game, and
    // std::cmp_less compares it correctly with the unsigned size where a plain < would see a huge
    // number.
    while (std::cmp_less(cache->PlayableSequence.size(), length) && !(spareA.empty() && spareB.empty()))
        InsertSpareNumber(spareA, spareB);
    cache->GeneratedDeltaLength = delta;
    return made;
}

bool BingoEventService::IsGameFinished() const {
    const auto cache = Cache();
    // The free cell needs no call, so the card is full once the numbered cells alone have been
    // hit.
    return cache && cache->NumNumbersHit > NumberedCells - 1;
}

// Measures how much the team's total moved within the recent period and turns it into a number of
// calls to take off the game. The result is only stored; TryGenerateGameAndPlayableSequence
// applies it the next time it runs.
void BingoEventService::UpdateLatestPoints(int64_t latestTeamPoints) {
    const BingoEventAddOnData* addOn = AddOn();
    const int period = Or(addOn ? addOn->ActivityPeriodToConsiderInMinutes : 0, ACTIVITY_PERIOD_TO_CONSIDER);
    if (const auto cache = Cache())
        cache->CurrentPoints = latestTeamPoints;
    const int64_t now = NowSeconds();
    // Old samples go before the new one is added, so the list holds at least one entry when its
    // minimum and maximum are taken. A lone sample gives a difference of 0.
    std::erase_if(LatestPoints, [&](const TimedPoints& sample) { return sample.Timestamp < now - period * 60; });
    LatestPoints.push_back({latestTeamPoints, now});
    const auto [low, high] = std::ranges::minmax(LatestPoints, {}, &TimedPoints::Points);
    _pointsEarnedInLastPeriod = high.Points - low.Points;
    const double steps = Or(addOn ? addOn->MaxStepsToRemove : 0, MAX_STEPS_TO_REMOVE);
    const double cutoff = Or(addOn ? addOn->ActivityCutoff : 0, ACTIVITY_CUTOFF);
    const double x = std::clamp(static_cast<double>(_pointsEarnedInLastPeriod) / cutoff, 0.0, 1.0);
    // The curve rises steeply and then flattens, so modest activity already shortens games. With
    // 10 steps and a cutoff of 100, 10 points give 10 * (1 - 0.9^5) = 4.1, hence -4, while 50
    // points give 9.7, hence -10.
    _currentAdvisableGameLengthDelta = -RoundToInt(steps * (1 - std::pow(1 - x, 5)));
}

// Points.

void BingoEventService::TrySendBatches() {
    const auto state = State();
    // Leaves the batch untouched when no event is listed, so the points wait for a later attempt.
    if (_batchPointsDelta < 1 || !state)
        return;
    const int batch = _batchPointsDelta;
    // One batch feeds three totals: the bingo event, the team tournament and the team chest. It is
    // cleared only after all three calls, so a new receiver belongs above that line.
    _teams->UpdateEventPoints(state->Identifier, batch);
    _teamTournament->IncreaseTournamentPointsInServer(batch);
    _teamEvents->ProgressTeamEvent(TlEventType::TeamChest, batch);
    _batchPointsDelta = 0;
}

void BingoEventService::UpdateEventMilestone() {
    if (const auto state = State())
        _teams->UpdateEventMilestone(state->Identifier);
}

// Hands the loaded contributors and team total to _heard, which was fed the hub's pushes in
// Initialize. Without a team the id passed is 0.
void BingoEventService::KeepHeardPoints() {
    const auto state = State();
    BingoEventProgressData* progress = Progress();
    if (state && progress)
        _heard.Keep(_teams->HasTeam() ? _teams->GetMyTeamId() : 0, state->Identifier, progress->Contributors,
                    progress->PointsAtStartup);
}

// Turns the points the team gained since the cache last saw its total into gifted numbers, by
// comparing CurrentPoints with PointsAtStartup.
void BingoEventService::StartupHandleOfflineFlow() {
    // Called after each reload of the team's events: a sync answered before the hub's last pushes brings older points.
    KeepHeardPoints();
    const BingoEventProgressData* progress = Progress();
    const auto cache = Cache();
    if (!progress || !cache)
        return;
    const BingoEventAddOnData* addOn = AddOn();
    const int max = Or(addOn ? addOn->OfflineMaxNumbersGifted : 0, OFFLINE_MAX_NUMBERS_GIFTED);
    const float coef = Or(addOn ? addOn->OfflineCoefNumberConversion : 0.0f, OFFLINE_COEF_NUMBER_CONVERSION);
    int earned = 0;
    if (BingoMath::HasEarnedWhileOffline(cache->CurrentPoints, progress->PointsAtStartup, coef, max, earned)) {
        // New gifts join those still waiting, limited by the open cells and the configured
        // maximum. With 6 earned, 3 waiting, 20 of 24 hit and a maximum of 8, the smallest of 9, 4
        // and 8 leaves 4.
        cache->NumbersEarnedOffline =
            std::min({earned + cache->NumbersEarnedOffline, NumberedCells - cache->NumNumbersHit, max});
        _signal->Fire<BingoNumbersEarned>();
    }
    // Moves the baseline only after the comparison. Without this the same gain would be paid out
    // again on the next call.
    cache->CurrentPoints = progress->PointsAtStartup;
}

bool BingoEventService::GetBingoNumbersEarnedOffline(int& earned) const {
    earned = 0;
    const auto cache = Cache();
    if (!cache || !_events->IsEventActive(TlEventType::Bingo))
        return false;
    earned = cache->NumbersEarnedOffline;
    return earned > 0;
}

bool BingoEventService::GetBingoNumbersEarnedOnline(int& earned) const {
    earned = 0;
    const auto cache = Cache();
    if (!cache || !_events->IsEventActive(TlEventType::Bingo))
        return false;
    // Limits what is offered, not what is stored: the cached count may stay above the open cells
    // or MaxNumbersOffered.
    earned = static_cast<int>(
        std::min<int64_t>({cache->NumbersEarnedOnline, NumberedCells - cache->NumNumbersHit, MaxNumbersOffered}));
    return earned > 0;
}

void BingoEventService::UpdateOnlineNumbersGifted(const std::string& userId, int64_t pointsDiff) {
    const auto cache = Cache();
    if (!cache || userId == MyUserId() || !_events->IsEventActive(TlEventType::Bingo))
        return;
    // Away from the teams section, gifts stop at a fixed limit. Points arriving beyond it are
    // dropped entirely, not saved in the raw count for later.
    if (_blueprints->CurrentActiveSection != UiBlueprintType::Teams &&
        cache->NumbersEarnedOnline >= ONLINE_ELSEWHERE_MAX_NUMBERS_GIFTED)
        return;
    cache->NumbersEarnedOnlineRaw += pointsDiff;
    cache->RecentActiveCallers.push_back(userId);
    // Keeps the newest callers with the latest at the back, which SetRandomGifterForNumber relies
    // on. Repeats are allowed, so a busy caller is drawn more often.
    while (cache->RecentActiveCallers.size() > MaxRecentCallers)
        cache->RecentActiveCallers.erase(cache->RecentActiveCallers.begin());
    const BingoEventAddOnData* addOn = AddOn();
    const float coef = Or(addOn ? addOn->OnlineCoefNumberConversion : 0.0f, ONLINE_COEF_NUMBER_CONVERSION);
    const auto numbers = static_cast<int64_t>(std::floor(coef * static_cast<double>(cache->NumbersEarnedOnlineRaw)));
    if (numbers < 1)
        return;
    // Takes away only the points that were converted. With a coefficient of 0.1 and 25 raw points,
    // 2 numbers are given, 20 points are removed and 5 count towards the next number.
    cache->NumbersEarnedOnlineRaw -= RoundToLong(static_cast<double>(numbers) / coef);
    cache->NumbersEarnedOnline += numbers;
    _signal->Fire<BingoNumbersEarned>();
}

// The collection.

int BingoEventService::GetItemCountById(int id) const {
    const auto cache = Cache();
    if (!cache)
        return 0;
    const auto found = std::ranges::find(cache->Items, id, &SimpleBingoItem::Id);
    return found == cache->Items.end() ? 0 : found->Amount;
}

int BingoEventService::GetPayoutItemCountById(int id) const {
    const auto cache = Cache();
    if (!cache)
        return 0;
    const auto found = std::ranges::find(cache->PayoutItems, id, &SimpleBingoItem::Id);
    return found == cache->PayoutItems.end() ? 0 : found->Amount;
}

void BingoEventService::GiftBingoItem(const BingoItem& item) {
    const auto cache = Cache();
    if (!cache)
        return;
    // Keeps a single entry per item id. The lookups stop at the first match and
    // IsFullItemSetAvailable counts entries, so a second entry for an id would break both.
    if (const auto found = std::ranges::find(cache->Items, item.ID, &SimpleBingoItem::Id); found != cache->Items.end())
        ++found->Amount;
    else
        cache->Items.emplace_back(item.ID, 1);
}

bool BingoEventService::IsFullItemSetAvailable() const {
    const auto cache = Cache();
    std::vector<BingoItem> group;
    if (!cache || !_settings->GetItemGroupById(cache->ItemGroupId, group) || group.empty())
        return false;
    // Counts different items, not copies: in a group of five, amounts of 3, 1, 1, 1 and 0 make
    // four owned, so the set is incomplete.
    const auto owned = std::ranges::count_if(cache->Items, [&](const SimpleBingoItem& item) {
        return item.Amount > 0 && _settings->GetItemGroupId(item.Id) == cache->ItemGroupId;
    });
    return std::cmp_greater_equal(owned, group.size());
}

// Doesn't check that the set is complete, so call it only after IsFullItemSetAvailable, as
// ClaimFullItemSet does.
void BingoEventService::SubtractFullItemSet() {
    const auto cache = Cache();
    if (!cache)
        return;
    ++cache->CompletedCollections;
    ++cache->CompletedCollectionTotal;
    ++cache->WeightResetCount;
    _connection->UpdateStats();
    UpdateEventMilestone();
    // Takes one copy of each item and leaves duplicates for the next set: 3, 1, 1, 1, 2 becomes 2,
    // 0, 0, 0, 1. Entries at 0 remain in the list.
    for (SimpleBingoItem& item : cache->Items)
        if (_settings->GetItemGroupId(item.Id) == cache->ItemGroupId && item.Amount > 0)
            --item.Amount;
}

// Keeps two lists: ItemWeights, a shuffled order that decides which items are common or rare, and
// ItemGiftList, the queue of gifts drawn up from it.
void BingoEventService::TryGenerateItemGiftList() {
    const auto cache = Cache();
    if (!cache)
        return;
    std::vector<BingoItem> group;
    _settings->GetItemGroupById(cache->ItemGroupId, group);
    const BingoEventAddOnData* addOn = AddOn();
    const int reset = Or(addOn ? addOn->WeightReset : 0, WEIGHT_RESET_IN);
    // The order of rarity lasts for several completed sets before it is shuffled anew, so the same
    // items stay scarce in between.
    if (cache->WeightResetCount >= reset || cache->ItemWeights.empty()) {
        cache->WeightResetCount = 0;
        cache->ItemWeights.clear();
        for (const BingoItem& item : group)
            cache->ItemWeights.push_back(item.ID);
        _listRandom->Shuffle(cache->ItemWeights);
    }
    if (!cache->ItemGiftList.empty() || group.empty())
        return;
    // A group of fewer than five items gives its last item in place of those it lacks.
    const auto pick = [](const std::vector<int>& ids, size_t index) { return ids[std::min(index, ids.size() - 1)]; };
    std::vector<int> ids;
    for (const BingoItem& item : group)
        ids.push_back(item.ID);
    auto& list = cache->ItemGiftList;
    if (cache->CompletedCollectionTotal != 0 && !cache->ItemWeights.empty()) {
        const auto& w = cache->ItemWeights;
        // The first item in the order comes 3 or 4 times, the next two 1 to 3 times each. With the
        // two single items added below, a queue holds 7 to 12 gifts.
        list.insert(list.end(), _random->Range(3, 5), pick(w, 0));
        list.insert(list.end(), _random->Range(1, 4), pick(w, 1));
        list.insert(list.end(), _random->Range(1, 4), pick(w, 2));
        _listRandom->Shuffle(list);
        // The fourth item goes in with 0 to 3 gifts behind it, and the fifth closes the queue, so
        // in a group of five the set can't be finished from this queue before its last gift. At
        // least five entries exist here, which keeps end() - k within the list.
        const int k = _random->Range(0, 4);
        list.insert(list.end() - k, pick(w, 3));
        list.push_back(pick(w, 4));
    } else {
        // A first set is the same for everyone with this group: five items in group order with the
        // fourth given twice, six gifts in all.
        list = {pick(ids, 0), pick(ids, 1), pick(ids, 2), pick(ids, 3), pick(ids, 3), pick(ids, 4)};
    }
}

// Browsing shows the front gift without using it up, though it may still build the queue. An id of
// 0 means there is nothing to give.
int BingoEventService::GetNextGiftableItemId(bool justBrowsing) {
    TryGenerateItemGiftList();
    const auto cache = Cache();
    if (!cache || cache->ItemGiftList.empty())
        return 0;
    const int id = cache->ItemGiftList.front();
    if (!justBrowsing)
        cache->ItemGiftList.erase(cache->ItemGiftList.begin());
    return id;
}

BingoItem BingoEventService::GetBingoItemById(int id) const {
    BingoItem item;
    _settings->GetItemWithoutGroupId(id, item);
    return item;
}

// The team.

BingoEventService::LeaderData BingoEventService::GetLeader() const {
    // Without progress data or contributors the player counts as the leader, with the points kept
    // in the cache.
    const auto cache = Cache();
    int64_t mine = cache ? cache->MyEventPoints : 0;
    const auto me = _library->Get<MeUserData>();
    BingoEventProgressData* progress = Progress();
    if (!progress || progress->Contributors.empty())
        return {me, mine, true};
    // The lookup below also inserts the player if the list lacks them, so they take part in the
    // search for the leader.
    const std::string myId = MyUserId();
    // The server's figure for the player's own calls stands over a smaller one kept on this device, as after a
    // restart; a smaller one only means that the server has not heard the last calls yet.
    if (int& listed = progress->Contributors[myId]; cache && listed > mine)
        cache->MyEventPoints = mine = listed;
    else
        listed = static_cast<int>(mine);
    auto leader = progress->Contributors.begin();
    // Using >= lets the later entry in the container's order win a tie, so a tie isn't settled in
    // the player's favour.
    for (auto entry = progress->Contributors.begin(); entry != progress->Contributors.end(); ++entry)
        if (entry->second >= leader->second)
            leader = entry;
    if (leader->first == myId)
        return {me, mine, true};
    return {_teams->GetUserDataById(leader->first, true), leader->second, false};
}

std::vector<std::shared_ptr<UserData>> BingoEventService::GetBingoTop5() const {
    std::vector<std::shared_ptr<UserData>> top;
    const BingoEventProgressData* progress = Progress();
    if (!progress)
        return top;
    std::vector<std::pair<std::string, int>> ranked(progress->Contributors.begin(), progress->Contributors.end());
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<std::string, int>::second);
    const std::string myId = MyUserId();
    // Skips the player and members without user data, so the five may come from below fifth place
    // and may be fewer.
    for (const auto& [id, points] : ranked) {
        if (id == myId)
            continue;
        if (auto user = _teams->GetUserDataById(id, true))
            top.push_back(std::move(user));
        if (top.size() == 5)
            break;
    }
    return top;
}

std::vector<std::shared_ptr<UserData>> BingoEventService::OtherMembers() const {
    std::vector<std::shared_ptr<UserData>> others;
    const auto teams = _library->Get<TeamCacheData>();
    if (!teams || !teams->MyTeamData || !teams->MyTeamData->Members)
        return others;
    const std::string myId = MyUserId();
    for (const TeamMemberData& member : *teams->MyTeamData->Members)
        if (member.UserData && member.UserData->UserId() != myId)
            others.push_back(member.UserData);
    return others;
}

std::shared_ptr<UserData> BingoEventService::RandomOther() {
    const auto others = OtherMembers();
    return others.empty() ? nullptr : others[_listRandom->Next(static_cast<int>(others.size()))];
}

int BingoEventService::CardIndexOf(int number) const {
    const auto cache = Cache();
    // Returns -1 both for a missing cache and for a number not on the card, so callers that test
    // for a negative cell need no separate cache check.
    if (!cache)
        return -1;
    const auto found = std::ranges::find(cache->GameBoardNumbers, number);
    return found == cache->GameBoardNumbers.end() ? -1 : static_cast<int>(found - cache->GameBoardNumbers.begin());
}

void BingoEventService::SetRandomGifterForNumber(int number, bool giveMeLatestActiveCaller) {
    const int cell = CardIndexOf(number);
    const auto cache = Cache();
    if (cell < 0)
        return;
    std::string giver;
    // Prefers teammates who called lately and falls back to any other member. If nobody is found,
    // the cell keeps its previous giver.
    if (cache->RecentActiveCallers.empty()) {
        if (const auto other = RandomOther())
            giver = other->UserId();
    } else if (giveMeLatestActiveCaller) {
        giver = cache->RecentActiveCallers.back();
    } else {
        giver = cache->RecentActiveCallers[_listRandom->Next(static_cast<int>(cache->RecentActiveCallers.size()))];
    }
    if (giver.empty())
        return;
    cache->GameBoardNumberGifters.resize(BingoEventCache::CardCells);
    cache->GameBoardNumberGifters[cell] = giver;
}

void BingoEventService::SetRandomTop5GifterForNumber(int number) {
    const int cell = CardIndexOf(number);
    const auto cache = Cache();
    if (cell < 0)
        return;
    // The giver comes from the ranked contributors, or from any other member when that ranking is
    // empty, as when the player has been the only one to call.
    const auto top = GetBingoTop5();
    const auto giver = top.empty() ? RandomOther() : top[_listRandom->Next(static_cast<int>(top.size()))];
    if (!giver)
        return;
    cache->GameBoardNumberGifters.resize(BingoEventCache::CardCells);
    cache->GameBoardNumberGifters[cell] = giver->UserId();
}

bool BingoEventService::GetRandomGiftersForChips(int chipAmount, std::vector<std::shared_ptr<UserData>>& userDatas) {
    const auto teams = _library->Get<TeamCacheData>();
    const auto cache = Cache();
    if (!teams || !teams->MyTeamData || !teams->MyTeamData->Members || !cache)
        return false;
    // Tops the list up to five at most, counting those already in it: 8 chips with 2 users present
    // ask for 3 more.
    const int n = std::min(5, chipAmount) - static_cast<int>(userDatas.size());
    const auto& recent = cache->RecentActiveCallers;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<UserData> user;
        if (!recent.empty()) {
            // Takes the latest n callers in order. With 7 recent and n = 3 these are indexes 4, 5
            // and 6; with 2 recent they are 0, 1 and 1, the last one repeating.
            const size_t start = recent.size() > static_cast<size_t>(n) ? recent.size() - n : 0;
            user = _teams->GetUserDataById(recent[std::min(start + i, recent.size() - 1)], true);
        }
        if (!user)
            user = RandomOther();
        if (user)
            userDatas.push_back(std::move(user));
    }
    return !userDatas.empty();
}

bool BingoEventService::GetRandomTop5GiftersForChips(int chipAmount,
                                                     std::vector<std::shared_ptr<UserData>>& userDatas) {
    const int n = std::min(5, chipAmount) - static_cast<int>(userDatas.size());
    const auto top = GetBingoTop5();
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<UserData> user;
        if (top.empty()) {
            user = RandomOther();
        } else {
            // Reads the tail of the ranking: with five users and n = 3 it takes places 3 to 5. A
            // shorter ranking repeats its last user.
            const size_t start = top.size() > static_cast<size_t>(n) ? top.size() - n : 0;
            user = top[std::min(start + i, top.size() - 1)];
        }
        if (user)
            userDatas.push_back(std::move(user));
    }
    return !userDatas.empty();
}

int BingoEventService::GetMyRank() const {
    const BingoEventProgressData* progress = Progress();
    const auto cache = Cache();
    if (!progress || !cache)
        return 1;
    const std::string myId = MyUserId();
    // Only strictly higher scores count, so ties share a rank: with others at 50 and 40 and the
    // player at 40, the rank is 2. The player's own points come from the cache, as the list may
    // lag behind.
    return 1 + static_cast<int>(std::ranges::count_if(progress->Contributors, [&](const auto& entry) {
               return entry.first != myId && entry.second > cache->MyEventPoints;
           }));
}

// Calls.

BingoEventService::CallResult BingoEventService::CallNumbers(int count, bool winningNumbersOnly, bool top5) {
    // For gifted calls, with winningNumbersOnly set, only hits use up the count. Given 70, 5, 66,
    // 12 with 5 and 12 on the card, a gift of 2 runs through all four, while a paid call for 2
    // stops after 5.
    CallResult result;
    const auto cache = Cache();
    if (!cache)
        return result;
    int counted = 0;
    while (counted < count && !cache->PlayableSequence.empty()) {
        const int number = cache->PlayableSequence.front();
        cache->PlayableSequence.erase(cache->PlayableSequence.begin());
        if (Contains(cache->GameBoardNumbers, number)) {
            ++cache->NumNumbersHit;
            cache->NumbersHit.push_back(number);
            result.Hits.push_back(number);
            if (winningNumbersOnly) {
                if (top5)
                    SetRandomTop5GifterForNumber(number);
                else
                    SetRandomGifterForNumber(number, false);
            }
            ++counted;
        } else {
            if (!winningNumbersOnly) {
                // Only paid misses are listed here, though NumPlayed below counts gifted ones too.
                // The list steers later padding towards numbers not yet missed, while the counter
                // shortens what is left of the game.
                cache->NumbersMissed.push_back(number);
                ++counted;
            }
            result.Misses.push_back(number);
            ++cache->NumPlayed;
        }
    }
    // Must follow the loop, because the remaining length is computed from the hit and miss
    // counters just updated. Without force, an existing card isn't replaced, even when it is full.
    TryGenerateGameAndPlayableSequence(false);
    return result;
}

BingoEventService::CallResult BingoEventService::CallWithTokens(int bet) {
    const auto cache = Cache();
    if (!cache)
        return {};
    // Takes the smallest of tokens held, bet and numbers left, so no token is charged for a number
    // that can't be called. Holding 10, betting 5 with 3 left costs 3.
    const int count = static_cast<int>(std::min<int64_t>(
        {_currency->GetCount(CurrencyType::TeamToken), bet, static_cast<int64_t>(cache->PlayableSequence.size())}));
    if (count < 1)
        return {};
    // Nothing is credited until the withdrawal succeeds; a refused one returns an empty result and
    // leaves the game as it was.
    if (!_currency->TryWithdraw(
            {CurrencyOperationContext::BingoCall(), PlayerCurrency(CurrencyType::TeamToken, count)}))
        return {};
    cache->MyEventPoints += count;
    cache->CurrentPoints += count;
    cache->CurrencyPlayed += count;
    cache->TotalTeamChipsCalled += count;
    cache->LastCallTime = NowSeconds();
    _teamTournament->IncreaseTournamentPoints(count);
    CallResult result = CallNumbers(count, false, false);
    // The points show locally at once but reach the server with the next batch, which saves a
    // request per call.
    AddPointsToBatch(count);
    _signal->Fire(IncrementAchievementSignal{AchievementType::BingoCall, count});
    _signal->Fire<BingoCallSignal>();
    return result;
}

// Sets.

bool BingoEventService::GetBingoRewardConfig(std::optional<int> chapterId, int64_t& coins) const {
    coins = 0;
    const auto config = _library->Get<DynamicConfig>();
    if (!config || config->Get(DynamicConfigKeys::BingoRewards).empty())
        return false;
    const auto found = std::ranges::find(config->Get(DynamicConfigKeys::BingoRewards), chapterId.value_or(-1),
                                         &BingoEventReward::Chapter);
    // A chapter without its own entry, or no chapter at all, gets the last entry's coins, so the
    // order of the configured list matters. The method fails only when there is no list.
    coins = found != config->Get(DynamicConfigKeys::BingoRewards).end()
                ? found->Coins
                : config->Get(DynamicConfigKeys::BingoRewards).back().Coins;
    return true;
}

int64_t BingoEventService::CollectionCoins() const {
    const std::optional<int> chapter = _chapters->GetLatestUnlockedChapterId();
    int64_t coins = 0;
    // Falls back to the default amount if no chapter is unlocked, no rewards are configured or the
    // configured coins aren't positive, so a completed set doesn't go unpaid.
    if (!chapter || !GetBingoRewardConfig(chapter, coins) || coins <= 0)
        coins = DefaultBingoCollectionCoins;
    return coins;
}

int64_t BingoEventService::ClaimFullItemSet() {
    const auto cache = Cache();
    if (!cache || !IsFullItemSetAvailable())
        return 0;
    // The set is taken before anything is paid, so a repeated claim finds it gone. It also means
    // CompletedCollections already includes this set in the record and the chat message below.
    SubtractFullItemSet();
    const int64_t coins = CollectionCoins();
    _currency->TryDeposit(CurrencyType::Coins, coins, CurrencyOperationContext::BingoToolbox());
    // The extra prize depends on the building event: a toolbox while it runs, otherwise a gold
    // chest that is shown straight away. The coins are paid in both cases.
    if (_events->IsEventActive(TlEventType::Building)) {
        _toolboxes->ClaimToolBox(ToolboxType::Basic, 1, false);
        const EventQueueEvents::BingoCollectionComplete record{.EventId = cache->EventIdentifier,
                                                               .CollectionCollected = cache->CompletedCollections,
                                                               .CoinsCollected = coins};
        _eventQueue->Enqueue("bingo-event-toolbox-collected", Json(ToJson(record).ToText()));
    } else {
        _chests->AddUnclaimedChest(CurrencyOperationContext::BingoChest(), ChestType::GOLD);
        _chests->ShowUnclaimedChests();
    }
    const auto me = _library->Get<MeUserData>();
    const std::string name = me ? me->GetName() : "";
    const std::string message = cache->CompletedCollections > 1 ? Localize("BingoCollectionCompletionMessageWithTimes",
                                                                           name, cache->CompletedCollections)
                                                                : Localize("BingoCollectionCompletionMessage", name);
    // The callback ignores its arguments, so the signal fires whatever outcome they report.
    _teams->SendChatMessage(message, [this](bool, int64_t) { _signal->Fire<BingoCollectionMessageSent>(); });
    return coins;
}
