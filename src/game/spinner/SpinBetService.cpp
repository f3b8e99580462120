/*
 * Works out which bets the player may use, changes the current bet and decides when to announce a
 * bigger one. The wallet holds the regular bet and GameStats the unlocked index, while the pyramid
 * keeps its own bets. Gained energy or rolls lead through TryUnlockBet to TrySetUnlockedBetIndex,
 * whose signal queues a notice that TryToShowNewBetAvailableInfo sends later. Popups take another
 * path: flags arm a check, and the check clears its flag when it runs. GetMaxBetIndex stands
 * behind nearly all of these decisions, and is computed afresh from spins and resource at each
 * call.
 */
#include "game/spinner/SpinBetService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/pyramid/PyramidService.h"
#include "game/boardgame/BoardGameConfigs.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/controller/SpinBetUnlockedInfoController.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/settings/SpinSettings.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <limits>
#include <ranges>

REGISTER_SERVICE(SpinBetService, IEnergyPurchaseListener, IBetUnlocks);

struct BoardGameOutOfDiceSignal;

namespace {

constexpr int MainMechanicSection = 2;
/// Above this bet the popup of a bet unlocked by energy needs this much energy, whatever the table says.
constexpr int LocalFifthBetEnergy = 150;

} // namespace

void SpinBetService::Initialize() {
    // Read first, because the subscriptions below and the bet limits, through Resource and
    // GetOutOfSpinsBetSize, depend on it.
    _boardInSection = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
    _signals->Subscribe<EnergyGainedSignal>(this, &SpinBetService::TryUnlockBet);
    _signals->Subscribe<CurrencyChanged>(this, &SpinBetService::OnCurrencyChanged);
    _signals->Subscribe<NewBetUnlockedSignal>(this, &SpinBetService::CheckIfShouldShowNewBetUnlocked);
    if (_boardInSection)
        _signals->Subscribe<BoardGameOutOfDiceSignal>(this, &SpinBetService::HandleOutOfSpins);
    ValidateSpinBet(SpinnerType::Regular);
    // Must come before InitialCheckBiggerBetInfo, which queues a notice only for a bet above this
    // one.
    _lastNewBetUnlocked = GetOutOfSpinsBetSize();
    // The slot machine's screen runs CheckForBetUnlocking and CheckForBetAutoSelect as it opens.
    InitialCheckBiggerBetInfo();
}

void SpinBetService::OnCurrencyChanged(const CurrencyChanged& change) {
    // Rolls take the place of energy when the board game is in the section, so only a deposit of
    // rolls can open a bet here; spending them is passed over.
    if (_boardInSection && change.OperationType == CurrencyChanged::Type::Deposit &&
        change.Operation.Currency.Type == CurrencyType::Rolls)
        TryUnlockBet();
}

namespace {

/// The pyramid's bets are 64 bits wide; the spinner's views count in 32.
int Narrow(int64_t value) {
    // Clamps instead of cutting off bits: 3,000,000,000 becomes 2,147,483,647, and a negative
    // value becomes 0.
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Reading bets

int SpinBetService::GetBetIndex(SpinnerType type) const {
    switch (type) {
    case SpinnerType::Pyramid: return _pyramid->GetBetIndex();
    case SpinnerType::Regular: return CurrentBetIndex();
    default: return 0;
    }
}

int SpinBetService::GetBetValue(SpinnerType type) const {
    return GetBetValue(type, type == SpinnerType::Regular || type == SpinnerType::Pyramid ? GetBetIndex(type) : 1);
}

int SpinBetService::GetBetValue(SpinnerType type, int index) const {
    if (type == SpinnerType::Pyramid)
        return Narrow(_pyramid->GetBetValue(index));
    if (type != SpinnerType::Regular)
        return 1;
    const std::vector<int>& values = _currencies->SpinBetValues;
    if (values.empty())
        return 1;
    // An index outside the list falls back to the first bet. With values 1, 2, 3, 5 and 10, index
    // 4 gives 10 and index 7 gives 1.
    return index >= 0 && index < std::ssize(values) ? values[index] : values.front();
}

// The reverse lookup, from a bet's value to its place in the list. Nothing is returned for a value
// that is not listed, and callers then use a default from the settings.
std::optional<int> SpinBetService::GetBetIndex(SpinnerType type, int value) const {
    if (type != SpinnerType::Regular)
        return std::nullopt;
    const std::vector<int>& values = _currencies->SpinBetValues;
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::nullopt : std::optional(static_cast<int>(found - values.begin()));
}

int SpinBetService::GetLowestBetValue(SpinnerType type) const {
    return type == SpinnerType::Pyramid ? Narrow(_pyramid->GetLowestBetValue()) : 1;
}

int SpinBetService::GetMaxBetIndex(SpinnerType type) const {
    if (type == SpinnerType::Pyramid)
        return _pyramid->GetHighestBetIndex();
    if (type != SpinnerType::Regular)
        return 3;
    const std::vector<int>& spinsNeeded = _settings->SpinBetTotalSpinsRequirements;
    // During this event neither spins nor resource count: the last bet of the table is open.
    if (HasBetBig())
        return static_cast<int>(spinsNeeded.size()) - 1;
    const int64_t resource = Resource();
    const std::vector<int64_t> energyNeeds = EnergyNeeds();
    const int spins = TotalSpins();
    const auto stats = _data->Get<GameStats>();
    const bool boughtOffer = stats && stats->TotalSpecialOfferPurchases >= 1;
    // The answer when no bet in the table qualifies. Otherwise it is overwritten, and the result
    // can then lie below the current bet, which ValidateSpinBet uses to bring the bet down.
    int result = CurrentBetIndex();
    // The last index that qualifies wins, and a failing one does not stop the search. Say all bets
    // are open, the resource needs are 0, 10 and 50 and the spin needs 0, 20 and 100: a player
    // with 60 energy and 30 spins gets index 1. A special offer purchase waives the spin needs,
    // and the same player gets index 2.
    for (int index = 0; index < std::ssize(spinsNeeded); ++index) {
        const bool open = index <= GetOutOfSpinsBetSize() || spins >= SPINS_FOR_BET_UNLOCK_CONFIG;
        // EnergyNeeds may be shorter than the spin table; a bet without an entry there cannot
        // qualify.
        if (open && index < std::ssize(energyNeeds) && resource >= energyNeeds[index] &&
            (spins >= spinsNeeded[index] || boughtOffer))
            result = index;
    }
    return result;
}

int SpinBetService::GetMaxBetValue(SpinnerType type) const {
    if (type == SpinnerType::Pyramid)
        return Narrow(_pyramid->GetHighestBetValue());
    return type == SpinnerType::Regular ? GetBetValue(type, GetMaxBetIndex(type)) : 1;
}

// For the regular spinner this is the stored index, which can differ from what GetMaxBetIndex
// would allow now. Only the event makes the computed one count.
int SpinBetService::GetUnlockedBetIndex(SpinnerType type) const {
    if (type == SpinnerType::Pyramid || (type == SpinnerType::Regular && HasBetBig()))
        return GetMaxBetIndex(type);
    const auto stats = _data->Get<GameStats>();
    return stats ? stats->UnlockedBetIndex : 0;
}

bool SpinBetService::GetLockedState(SpinnerType type) const {
    return type == SpinnerType::Regular && GetMaxBetIndex(type) >= MaxNormalUnlockBets;
}

int SpinBetService::GetOutOfSpinsBetSize() const {
    if (!_boardInSection)
        return _settings->DoesntMeetRequirementBet;
    const auto config = _data->Get<DynamicConfig>();
    // The board game's config names a bet by value, so it is looked up in the list of bets: Unlock
    // 5 among 1, 2, 3, 5 and 10 gives index 3. A missing config or an unlisted value leaves the
    // default from the settings.
    const auto index = config && config->Get(DynamicConfigKeys::BoardGameConfig)
                           ? BoardGameBetIndex(config->Get(DynamicConfigKeys::BoardGameConfig)->BetSettings.Unlock)
                           : std::nullopt;
    return index.value_or(_settings->DoesntMeetRequirementBet);
}

int SpinBetService::GetOutOfSpinsSelect() const {
    if (!_boardInSection)
        return _settings->DoesntMeetRequirementSelect;
    const auto config = _data->Get<DynamicConfig>();
    const auto index = config && config->Get(DynamicConfigKeys::BoardGameConfig)
                           ? BoardGameBetIndex(config->Get(DynamicConfigKeys::BoardGameConfig)->BetSettings.Select)
                           : std::nullopt;
    return index.value_or(_settings->DoesntMeetRequirementSelectBG);
}

std::optional<int> SpinBetService::BoardGameBetIndex(int value) const {
    return GetBetIndex(SpinnerType::Regular, value);
}

int SpinBetService::GetNextBetUnlockSpinAmount(int maxBetIndex) const {
    const std::vector<int>& spinsNeeded = _settings->SpinBetTotalSpinsRequirements;
    if (spinsNeeded.empty())
        return 0;
    // Spins left until the next bet's requirement. With requirements 0, 20 and 100, 30 spins and a
    // highest index of 1, the result is 70. The clamp makes the last bet answer with its own
    // requirement, and the result is zero or negative once the requirement is met.
    return spinsNeeded[std::clamp<int64_t>(maxBetIndex + 1, 0, std::ssize(spinsNeeded) - 1)] - TotalSpins();
}

bool SpinBetService::BetUnlocksDone() const {
    const auto stats = _data->Get<GameStats>();
    const std::vector<int>& spinsNeeded = _settings->SpinBetTotalSpinsRequirements;
    // The size check protects the read of spinsNeeded[1] below.
    if (!stats || spinsNeeded.size() < 2)
        return false;
    return stats->UnlockedBetIndex > 1 || stats->TotalSpins >= spinsNeeded[1];
}

bool SpinBetService::AreBoardBetsUnlocked() const {
    return HasProfile() && TotalSpins() > SPINS_FOR_BET_UNLOCK_CONFIG_BG;
}

int SpinBetService::GetBetUnlockPlus(int betIndex) const {
    // The config is asked by the bet's value, not by its index, hence the conversion.
    const auto entry = _config->GetBetAutoSelectConfig(GetBetValue(SpinnerType::Regular, betIndex));
    return entry ? entry->UnlockAbove : 3;
}

// Changing bets

void SpinBetService::UpdateBetIndex(SpinnerType type, int newValue) {
    if (type == SpinnerType::Pyramid) {
        // Announced, so that no result priced for the old bet is dealt after the change.
        const bool changed = _pyramid->GetBetIndex() != newValue;
        _pyramid->SetBetIndex(newValue);
        if (changed)
            _signals->Fire(SpinBetChanged{.Index = newValue, .Type = SpinnerType::Pyramid});
        return;
    }
    // The regular branch below fires its signal even when the index is the same, while the
    // pyramid's fires only on a change. Neither checks the range of newValue; that is left to the
    // caller.
    if (type != SpinnerType::Regular)
        return;
    if (const auto wallet = _data->Get<Currencies>())
        wallet->SpinBetIndex = newValue;
    _signals->Fire(SpinBetChanged{.Index = newValue, .Type = SpinnerType::Regular});
}

void SpinBetService::ValidateSpinBet(SpinnerType type) {
    if (type == SpinnerType::Pyramid) {
        if (const int max = GetMaxBetIndex(type); max < GetBetIndex(type))
            UpdateBetIndex(type, max);
        return;
    }
    const auto stats = _data->Get<GameStats>();
    if (type != SpinnerType::Regular || !stats || !HasProfile() || stats->TotalSpins <= SPINS_FOR_BET_UNLOCK_CONFIG)
        return;
    const int max = GetMaxBetIndex(type);
    const int select = GetOutOfSpinsSelect();
    const int size = GetOutOfSpinsBetSize();
    // The stored unlock is more than spins and resource now allow. With 4 unlocked, a maximum of 1
    // and a floor of 0, the unlock drops to 1, and a bet above 1 moves to the selected default.
    // The floor is never undercut.
    if (stats->UnlockedBetIndex > max) {
        if (CurrentBetIndex() > max)
            UpdateBetIndex(type, select);
        stats->UnlockedBetIndex = std::max(size, max);
    }
    // With nothing open beyond the floor, the bet is put on the default, whether that is up or
    // down.
    if (max == size && CurrentBetIndex() != select)
        UpdateBetIndex(type, select);
    // Remembered for TrySetUnlockedBetIndex, which restores this value if the stored one differs.
    _currentUnlockedBet = stats->UnlockedBetIndex;
}

bool SpinBetService::SetToNextAffordableBet() {
    if (!HasProfile() || TotalSpins() <= AffordableBetDownSpins())
        return false;
    const int64_t resource = Resource();
    const int current = CurrentBetIndex();
    const int select = GetOutOfSpinsSelect();
    // Nothing to do while the current bet can still be paid. A resource of exactly 0 is left alone
    // too, as no lower bet would help.
    if (resource == 0 || current <= select || GetBetValue(SpinnerType::Regular, current) <= resource)
        return false;
    // Goes down one bet at a time and takes the first that can be paid. With values 1, 2, 3, 5 and
    // 10, bet index 4 and 6 energy left, it stops at index 3, which costs 5. It does not go below
    // the selected default; if that costs too much as well, the bet stays.
    for (int index = current - 1; index >= select; --index) {
        if (GetBetValue(SpinnerType::Regular, index) <= resource) {
            UpdateBetIndex(SpinnerType::Regular, index);
            TrySetUnlockedBetIndex(std::max(GetOutOfSpinsBetSize(), index));
            return true;
        }
    }
    return false;
}

void SpinBetService::TrySetUnlockedBetIndex(int bet) {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    // The remembered index wins over a stored one that has changed in the meantime. Zero means
    // that nothing has been remembered yet.
    if (_currentUnlockedBet != 0 && _currentUnlockedBet != stats->UnlockedBetIndex)
        stats->UnlockedBetIndex = _currentUnlockedBet;
    const int index = std::min(_currenciesEvents->GetMaxSpinBetIndex(), bet);
    // From here the unlock only rises, so a repeated call with the same bet fires no second
    // signal. During the event nothing is stored, since the open bets come from the event and not
    // from the player's progress.
    if (stats->UnlockedBetIndex >= index || HasBetBig())
        return;
    // Both are written before the signal, so that its listeners read the new index.
    stats->UnlockedBetIndex = _currentUnlockedBet = index;
    _signals->Fire(NewBetUnlockedSignal{index});
}

void SpinBetService::TryUnlockBet() {
    if (HasProfile() && TotalSpins() > SPINS_FOR_BET_UNLOCK_CONFIG)
        TrySetUnlockedBetIndex(GetMaxBetIndex(SpinnerType::Regular));
}

void SpinBetService::HandleOutOfSpins() {
    // Set before the guard, so the flag is raised even when the player has too few spins for the
    // rest.
    _shouldCheckRequirement = true;
    const auto stats = _data->Get<GameStats>();
    if (!stats || !HasProfile() || stats->TotalSpins <= AffordableBetDownSpins())
        return;
    // Takes the unlock back to the floor along with both remembered copies. Resetting
    // _lastNewBetUnlocked lets the same bet be announced again once it is regained.
    stats->UnlockedBetIndex = _currentUnlockedBet = _lastNewBetUnlocked = GetOutOfSpinsBetSize();
    if (const int select = GetOutOfSpinsSelect(); select < CurrentBetIndex())
        UpdateBetIndex(SpinnerType::Regular, select);
}

void SpinBetService::ValidateUnlockedBetIndex() {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    const int last = _currenciesEvents->GetMaxSpinBetIndex();
    if (stats->UnlockedBetIndex > last) {
        const int old = std::exchange(stats->UnlockedBetIndex, last);
        // The bet follows only if it stood on the old unlocked index: with 6 unlocked and a last
        // index of 4, bet 6 becomes 4 and bet 2 stays.
        if (CurrentBetIndex() == old)
            UpdateBetIndex(SpinnerType::Regular, last);
    }
    _currentUnlockedBet = stats->UnlockedBetIndex;
}

void SpinBetService::ResetLastNewBetUnlocked() {
    _lastNewBetUnlocked = GetOutOfSpinsBetSize();
}

// Notices

void SpinBetService::OnEnergyBought(bool firstOfferPurchase) {
    // TryToShowBiggerBetUnlock uses this flag up and then raises the bet without a popup.
    if (firstOfferPurchase && !BetUnlocksDone())
        OverrideBetIndex = true;
    ShouldShowPopup();
}

void SpinBetService::ShouldShowPopup() {
    // The wallet's bet is not written here, and the signal carries index 0 whatever the bet is.
    _signals->Fire(SpinBetChanged{.Index = 0, .Type = SpinnerType::Regular});
    // Lets TryToShowBiggerBetUnlock run once more. The flag below is needed only while the main
    // mechanic is off screen; CheckForBetUnlocking picks it up later.
    _betUnlockInfoChecked = false;
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen())
        _shouldCheckBetUnlock = true;
}

bool SpinBetService::TryToShowBetUnlock() {
    if (_boardInSection && !AreBoardBetsUnlocked())
        return false;
    const auto stats = _data->Get<GameStats>();
    // Covers the very first unlock alone: nothing unlocked, the lowest bet in use and exactly
    // index 1 open. A player for whom index 2 is open already does not get this popup.
    if (!stats || stats->UnlockedBetIndex != 0 || GetMaxBetIndex(SpinnerType::Regular) != 1 || CurrentBetIndex() != 0)
        return false;
    UpdateBetIndex(SpinnerType::Regular, 1);
    TrySetUnlockedBetIndex(1);
    // The player has been told, so TryToShowBiggerBetUnlock stays silent until ShouldShowPopup
    // clears the flag.
    _betUnlockInfoChecked = true;
    return OpenBetUnlockedInfo();
}

// Makes the same first step as TryToShowBetUnlock without a popup, which is why it returns false
// even after it has raised the bet.
bool SpinBetService::TryUnlockBoardGameBet() {
    const auto stats = _data->Get<GameStats>();
    if (!_boardInSection || !AreBoardBetsUnlocked() || !stats)
        return false;
    if (stats->UnlockedBetIndex == 0 && GetMaxBetIndex(SpinnerType::Regular) == 1 && CurrentBetIndex() == 0) {
        UpdateBetIndex(SpinnerType::Regular, 1);
        TrySetUnlockedBetIndex(1);
        _betUnlockInfoChecked = true;
    }
    return false;
}

bool SpinBetService::TryToShowBiggerBetUnlock() {
    const auto wallet = _data->Get<Currencies>();
    if (_betUnlockInfoChecked || !HasProfile() || !wallet)
        return false;
    _betUnlockInfoChecked = true;
    const int max = GetMaxBetIndex(SpinnerType::Regular);
    const int current = wallet->SpinBetIndex;
    // The exchange uses up the override even if the bet is already high enough, in which case the
    // normal check goes on below.
    if (std::exchange(OverrideBetIndex, false)) {
        // The target may lie above what is open: with an override value of 4, a maximum of 2 and
        // bet 1, the bet becomes 4, while the unlock is raised towards 2 only.
        if (const int target = std::max(OverrideBetIndexValue, max); current < target) {
            wallet->SpinBetIndex = target;
            TrySetUnlockedBetIndex(max);
            _eventQueue->Enqueue("bet", std::to_string(target));
            _eventQueue->Enqueue("autoselect-bet", std::to_string(target));
            return false;
        }
    }
    if (current < max) {
        bool unlock = false;
        if (MeetsBetPopupRequirements(wallet->Energy, current, unlock)) {
            const bool opened = OpenBetUnlockedInfo();
            _eventQueue->Enqueue("autoselect-bet", std::to_string(max));
            TrySetUnlockedBetIndex(max);
            return opened;
        }
        // The popup was held back in favour of a higher auto-select rule, but the bet is still
        // unlocked.
        if (unlock)
            TrySetUnlockedBetIndex(max);
        return false;
    }
    if (max >= 3)
        TrySetUnlockedBetIndex(max);
    return false;
}

bool SpinBetService::MeetsBetPopupRequirements(int64_t currentEnergy, int currentBetIndex, bool& unlock) const {
    const std::vector<int64_t> needs = EnergyNeeds();
    const std::vector<AutoSelectRule> rules = AutoSelectRules();
    const bool local = _config->GetAllBetAutoSelectConfig().empty();
    // Searches from the top down to index 3, so lower bets get no popup from here. The first bet
    // that is above the current one and covered by the energy settles the answer.
    for (int index = static_cast<int>(needs.size()) - 1; index >= 3; --index) {
        const int64_t need = local && index == 4 ? LocalFifthBetEnergy : needs[index];
        if (index <= currentBetIndex || currentEnergy < need)
            continue;
        for (const AutoSelectRule& rule : std::views::reverse(rules)) {
            // A rule for a still higher bet is within reach, so the bet is unlocked without its
            // own popup. With index 4 covered and 200 energy, a rule for bet 5 at 180 has this
            // effect, and one at 250 does not.
            if (rule.EnergyRequirements < currentEnergy && rule.BetIndex > index) {
                unlock = true;
                return false;
            }
        }
        return true;
    }
    return false;
}

bool SpinBetService::TryShowBetAutoSelect() {
    const auto wallet = _data->Get<Currencies>();
    // The exchange comes first in the condition, so the request is used up even without a wallet.
    if (!std::exchange(_shouldCheckBetAutoSelect, false) || !wallet) {
        _startupAutoselect = false;
        return false;
    }
    const std::vector<AutoSelectRule> rules = AutoSelectRules();
    const int current = wallet->SpinBetIndex;
    // Walks the rules from the end, so the highest bet that the energy covers is found first. The
    // result points into rules, which must therefore stay a named local.
    const auto rule = std::ranges::find_if(std::views::reverse(rules), [&](const AutoSelectRule& candidate) {
        return candidate.EnergyRequirements <= wallet->Energy;
    });
    const bool startup = std::exchange(_startupAutoselect, false);
    if (rule == std::views::reverse(rules).end())
        return false;
    // The player already bets this much or more. Remembering that bet keeps a later drop from
    // bringing up an offer for it or anything lower.
    if (current >= rule->BetIndex) {
        _highestBetAutoSelected = current;
        return false;
    }
    if (_highestBetAutoSelected >= rule->BetIndex)
        return false;
    // The popup offers the highest bet that the spins and the energy allow, which the energy alone can outrun: one
    // that would offer the current bet or a lower one as the bigger bet waits for a later check.
    if (!startup && (OverrideBetIndex ? rule->BetIndex : GetMaxBetIndex(SpinnerType::Regular)) <= current)
        return false;
    // Recorded only after the checks above, so a bet that they held back can still be offered
    // later. The second value is the target TryToShowBiggerBetUnlock takes when an override is
    // set.
    _highestBetAutoSelected = OverrideBetIndexValue = rule->BetIndex;
    // At startup the bet is set and announced by signal, with no popup.
    if (startup) {
        wallet->SpinBetIndex = rule->BetIndex;
        _signals->Fire(SpinBetChanged{.Index = rule->BetIndex, .Type = SpinnerType::Regular});
        return false;
    }
    return OpenBetUnlockedInfo();
}

bool SpinBetService::ShouldQueueNewBet() {
    const int max = GetMaxBetIndex(SpinnerType::Regular);
    // A notice is worth queuing only if the open bet is above the last one announced, the one in
    // use and the floor that is open anyway.
    return _lastNewBetUnlocked < max && CurrentBetIndex() < max && GetOutOfSpinsBetSize() < max;
}

// Holds one notice at a time. Keeping the signal's index stops the same bet from being queued
// again after the notice has been sent.
void SpinBetService::CheckIfShouldShowNewBetUnlocked(const NewBetUnlockedSignal& signal) {
    if (_newBetQueued || !HasProfile() || TotalSpins() <= SPINS_FOR_BET_UNLOCK_CONFIG || !ShouldQueueNewBet())
        return;
    _newBetQueued = true;
    if (signal.BetIndex != 0)
        _lastNewBetUnlocked = signal.BetIndex;
}

void SpinBetService::InitialCheckBiggerBetInfo() {
    if (_newBetQueued || !HasProfile() || TotalSpins() <= SPINS_FOR_BET_UNLOCK_CONFIG || !ShouldQueueNewBet())
        return;
    _newBetQueued = true;
    _lastNewBetUnlocked = GetMaxBetIndex(SpinnerType::Regular);
}

void SpinBetService::TryToShowNewBetAvailableInfo(SpinnerType type) {
    if (type == SpinnerType::Pyramid)
        return _signals->Fire(ShowNewBetsAvailableInfoSignal{true});
    // On any other section the notice stays queued, and a later call sends it.
    if (type == SpinnerType::Regular && _newBetQueued && _sections->PositionIndex == MainMechanicSection) {
        _newBetQueued = false;
        _signals->Fire(ShowNewBetsAvailableInfoSignal{true});
    }
}

void SpinBetService::CheckForBetUnlocking() {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() || !_shouldCheckBetUnlock ||
        _popups->HasAnyPopupUp())
        return;
    // Cleared only past the guard, so a popup in the way or another screen postpones the check and
    // does not lose it.
    _shouldCheckBetUnlock = false;
    TryToShowBiggerBetUnlock();
}

bool SpinBetService::OpenBetUnlockedInfo() {
    // Whichever the main mechanic: the bets are one, and the popup's close takes the bet and hands back to the
    // mechanic (or to the board game's turn in its group). An announcement held back here would be used up unseen.
    _orchestrator->Open<SpinBetUnlockedInfoController>();
    return true;
}

// What the rules stand on

bool SpinBetService::HasBetBig() const {
    return _events->IsEventActive(TlEventType::BetBig);
}

bool SpinBetService::HasProfile() const {
    return _data->Get<GameStats>() != nullptr;
}

int SpinBetService::TotalSpins() const {
    const auto stats = _data->Get<GameStats>();
    return stats ? stats->TotalSpins : 0;
}

int SpinBetService::CurrentBetIndex() const {
    const auto wallet = _data->Get<Currencies>();
    return wallet ? wallet->SpinBetIndex : 0;
}

int64_t SpinBetService::Resource() const {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return 0;
    // What the bets are paid from, and so what the limits are measured against.
    return _boardInSection ? wallet->Rolls : wallet->Energy;
}

int SpinBetService::AffordableBetDownSpins() const {
    return _boardInSection ? SPINS_FOR_AFFORDABLE_BET_DOWN_BG : SPINS_FOR_AFFORDABLE_BET_DOWN;
}

std::vector<int64_t> SpinBetService::EnergyNeeds() const {
    std::vector<int64_t> needs(_settings->SpinBetEnergyRequirements.begin(),
                               _settings->SpinBetEnergyRequirements.end());
    const auto entries = _config->GetAllBetAutoSelectConfig();
    if (entries.empty())
        return needs;
    // Once the config has entries, the settings lend only the length of the table. Entries beyond
    // it are ignored, and a bet without an entry needs nothing.
    std::ranges::fill(needs, 0);
    for (const ConfigWrapper::BetUnlockConfig& entry : entries)
        if (entry.Value >= 0 && entry.Value < std::ssize(needs))
            needs[entry.Value] = entry.Spins;
    // Without this, bets past the last configured one would need 0 and be open to anyone with
    // enough spins. With five bets and entries of 50 for bet 1 and 200 for bet 3, the table 0, 50,
    // 0, 200, 0 becomes 0, 50, 0, 200, and bet 4 cannot qualify.
    while (!needs.empty() && needs.back() == 0)
        needs.pop_back();
    return needs;
}

std::vector<SpinBetService::AutoSelectRule> SpinBetService::AutoSelectRules() const {
    std::vector<AutoSelectRule> rules;
    const auto entries = _config->GetAllBetAutoSelectConfig();
    if (entries.empty()) {
        for (const SpinSettings::BetAutoSelect& rule : _settings->SpinBetAutoSelectRequirements)
            rules.push_back({rule.BetIndex, rule.EnergyRequirements});
        return rules;
    }
    for (const ConfigWrapper::BetUnlockConfig& entry : entries)
        rules.push_back({entry.Value, entry.Spins});
    // Callers search from the end and expect the highest bet there, so the config's entries are
    // put in rising order. Rules from the settings are returned in the order they are written and
    // must already rise.
    std::ranges::stable_sort(rules, {}, &AutoSelectRule::BetIndex);
    return rules;
}
