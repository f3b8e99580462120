/*
 * Deals spins for the regular spinner and the pyramid, and keeps the last one of each in a map
 * that the queries read. GetNext tries a forced failure, then a test spin, then the source of the
 * spinner in use. A regular spin comes from the predefined list while the player has few spins,
 * and otherwise from the spin provider. A listed spin is stored first and then checked against the
 * player's energy, bet and victim, because the check reads the stored spin. Raid signals set the
 * victim provider's flags for the next raid.
 */
#include "game/spinner/SlotSpinResultDealer.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/PyramidData.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/generation/SpinProvider.h"
#include "shell/settings/SpinSettings.h"
#include "shell/signals/OffenseSignals.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(SlotSpinResultDealer, ICurrentSpin);
REGISTER_SERVICE(SlotSpinResultDealerSettings);

namespace {

constexpr int AnimationTypes = 7;

bool IsRaidTriple(const SpinData& spin) {
    return spin.AreAll(SpinResultType::Raid) || spin.AreAll(SpinResultType::DoubleRaid);
}

bool IsPrizeTriple(const SpinData& spin) {
    using enum SpinResultType;
    return std::ranges::any_of(std::initializer_list{Energy, Shields, Attack, DoubleAttack, Raid, DoubleRaid},
                               [&spin](SpinResultType type) { return spin.AreAll(type); });
}

// Brings any index into 0 to count - 1, negative ones too: with a count of 5, 7 gives 2 and -1
// gives 4. The count must not be zero, which TutorialList ensures by returning null for an empty
// list.
int Wrap(int index, int count) {
    return (index % count + count) % count;
}

} // namespace

void SlotSpinResultDealer::Initialize() {
    _signals->Subscribe<RaidingSignal>(this, &SlotSpinResultDealer::OnRaid);
}

std::optional<SpinData> SlotSpinResultDealer::GetNext() {
    // Tested before the test spin, so a forced failure uses up only itself and a test spin that is
    // set waits for the next deal.
    if (std::exchange(_failNext, false))
        return std::nullopt;
    const SpinnerType type = _spinnerBase->GetSpinnerType();
    if (_test || _infiniteTest) {
        // Clears the one-shot flag only. An infinite test goes on, because _infiniteTest stays
        // set.
        _test = false;
        Current(type) = _testSpin;
        return _testSpin;
    }
    switch (type) {
    case SpinnerType::Pyramid: return GetNextPyramid();
    case SpinnerType::Regular: return GetNextRegular();
    default: Log::Error("Unknown spinner type : {}", ToString(type)); return std::nullopt;
    }
}

std::optional<SpinData> SlotSpinResultDealer::GetNextRegular() {
    // A reference into the map, so each assignment below is what GetCurrentSpin returns
    // afterwards. When the provider has no spin, nothing is assigned and the old spin stays.
    SpinData& current = Current(SpinnerType::Regular);
    const auto list = IsTutorialSpinList() ? TutorialList() : nullptr;
    if (list && _spinProvider->GetActiveStrategy() != SpinStrategy::CoinsPaid) {
        const auto stats = _data->Get<GameStats>();
        // Stored before the check on the next line, since CheckForSpecialCases judges
        // CurrentRegular and takes only the stop animation from its argument.
        current = list->SpinDatas[Wrap(GetSpinIndex(), static_cast<int>(list->SpinDatas.size()))];
        current = CheckForSpecialCases(current);
        // Moves on only when a listed spin is dealt, so spins taken from the provider leave the
        // place in the list alone. The stats exist here: IsTutorialSpinList is false without them.
        ++stats->RegularSpinIndex;
        return current;
    }
    const auto result = _spinProvider->GetNext();
    if (!result)
        return std::nullopt;
    current = SpinData::Generated(*result, _random->Range(0, AnimationTypes));
    return current;
}

std::optional<SpinData> SlotSpinResultDealer::GetNextPyramid() {
    SpinData& current = Current(SpinnerType::Pyramid);
    const auto result = _pyramidSpins->GetNext();
    if (!result) {
        // A failed pyramid deal empties the pyramid's current spin, unlike a failed regular one.
        current = {};
        return std::nullopt;
    }
    current = SpinData::Generated(result->Result, _random->Range(0, AnimationTypes));
    current.BonusWheelIndex = result->BonusIndex;
    current.CoinsEarned = result->CoinsEarned;
    if (const auto quest = _data->Get<PyramidData>())
        ++quest->SpinIndex;
    return current;
}

SpinData SlotSpinResultDealer::GetCurrentSpin() const {
    if (_test || _infiniteTest)
        return _testSpin;
    const auto current = _currentSpins.find(_spinnerBase->GetSpinnerType());
    return current != _currentSpins.end() ? current->second : SpinData{};
}

void SlotSpinResultDealer::SetCurrentSpin(const SpinData& spin) {
    Current(_spinnerBase->GetSpinnerType()) = spin;
}

// The spin counts as current at once, before it is dealt. Setting a spin with infinite false also
// ends a running infinite test, after one more deal.
void SlotSpinResultDealer::SetTest(const SpinData& spin, bool infinite) {
    Current(_spinnerBase->GetSpinnerType()) = spin;
    _testSpin = spin;
    _test = true;
    _infiniteTest = infinite;
}

bool SlotSpinResultDealer::IsTutorialSpinList() const {
    const auto stats = _data->Get<GameStats>();
    // Counts all spins, not the place in the list: a player with 70 spins is still in, one with 71
    // is out.
    return stats && stats->TotalSpins < TutorialEndSpin;
}

int SlotSpinResultDealer::GetSpinIndex() const {
    const auto stats = _data->Get<GameStats>();
    return stats ? stats->RegularSpinIndex : 0;
}

std::optional<SpinResultType> SlotSpinResultDealer::AnyTrippleResult() const {
    const SpinData spin = GetCurrentSpin();
    if (spin.IsEmpty() || spin.Reels.front() == SpinResultType::None)
        return std::nullopt;
    const bool allEqual = std::ranges::all_of(spin.Reels, [&](SpinResultType reel) { return reel == spin.Reels[0]; });
    return allEqual ? std::optional(spin.Reels.front()) : std::nullopt;
}

bool SlotSpinResultDealer::IsFestival() const {
    // Reads the regular entry itself and not GetCurrentSpin, which would answer for the spinner in
    // use.
    const SpinData& spin = CurrentRegular();
    return std::ranges::find(spin.Reels, SpinResultType::Festival) != spin.Reels.end();
}

int SlotSpinResultDealer::GetStep() const {
    const auto wallet = _data->Get<Currencies>();
    const std::vector<int>& steps = _spinSettings->BetSkipSteps;
    const int index = wallet ? wallet->SpinBetIndex : 0;
    // A bet index outside the table gives step 0. Without a wallet the first bet's step is used.
    return index >= 0 && index < std::ssize(steps) ? steps[index] : 0;
}

bool SlotSpinResultDealer::CanSelectLargeVictim() const {
    if (!IsTutorialSpinList())
        return _victims->RaidBlock;
    const auto list = TutorialList();
    if (!list)
        return true;
    const int count = static_cast<int>(list->SpinDatas.size());
    // RegularSpinIndex already points past the spin just dealt, so the search starts at the next
    // one. With 100 listed spins and the index at 68 it looks at 68, 69 and 70; it does not wrap
    // round to the start.
    for (int index = Wrap(GetSpinIndex(), count); index <= std::min(TutorialEndSpin - 1, count - 1); ++index)
        if (IsRaidTriple(list->SpinDatas[index]))
            return false;
    return true;
}

SpinData SlotSpinResultDealer::CheckForSpecialCases(const SpinData& normal) const {
    const SpinData& current = CurrentRegular();
    const auto stats = _data->Get<GameStats>();
    const auto wallet = _data->Get<Currencies>();
    const int totalSpins = stats ? stats->TotalSpins : 0;
    // Energy is handled before the spin count is looked at, so it applies from the first spin. At
    // bet index 4 the triple is replaced whatever the energy; at index 2 with MinEnergy 5, a
    // player with 5 energy gets the replacement and one with 4 keeps the triple.
    if (current.AreAll(SpinResultType::Energy)) {
        if (wallet && wallet->SpinBetIndex > 3)
            return Replace(_settings->FallbackOnBet10, normal);
        if (wallet && wallet->Energy >= _settings->MinEnergy)
            return Replace(_settings->FallbackResult, normal);
        return normal;
    }
    // With the default of 20, a raid is first looked at when TotalSpins is 21.
    if (totalSpins <= _settings->FallbackOnRaidAfterSpins)
        return normal;
    const AttackData& victim = _victims->GetAttackVictimData();
    const bool friendVictim = victim.User && victim.User->IsFacebookFriend();
    // A raid is judged by the shield of the small victim, a double raid below by that of the big
    // one. Either may be null, which leaves the spin as listed.
    if (current.AreAll(SpinResultType::Raid))
        return victim.Small && victim.Small->Shielded && friendVictim
                   ? Replace(_settings->FallbackOnShieldedFriendRaid, normal)
                   : normal;
    if (current.AreAll(SpinResultType::DoubleRaid))
        return victim.Big && victim.Big->Shielded && friendVictim
                   ? Replace(_settings->FallbackOnShieldedFriendDoubleRaid, normal)
                   : normal;
    return normal;
}

SpinData SlotSpinResultDealer::IsResultAllowed(const SpinData& normal) const {
    if (!IsPrizeTriple(CurrentRegular()))
        return normal;
    Log::Error("Using FallbackResult! ReplacedResultID:{}", _settings->FallbackResult.ID);
    return Replace(_settings->FallbackResult, normal);
}

SpinData SlotSpinResultDealer::IfRaidThenFallback(const SpinData& normal) const {
    if (!IsRaidTriple(CurrentRegular()))
        return normal;
    Log::Error("Using LargeVictimFallBackResult!");
    return Replace(_settings->LargeVictimFallBackResult, normal);
}

// The start of a raid takes back the large victim, and may set RaidBlock if the current batch has
// its last raid. The end of the raid then asks CanSelectLargeVictim, which after the predefined
// list returns that same RaidBlock.
void SlotSpinResultDealer::OnRaid(const RaidingSignal& signal) {
    if (signal.Raiding) {
        _victims->LargeVictim = false;
        if (const SpinCalcResult* batch = _spinProvider->GetCurrentCalcResult(); batch && batch->SpinGenData.LastRaid)
            _victims->RaidBlock = true;
    } else if (CanSelectLargeVictim()) {
        _victims->LargeVictim = true;
    }
}

std::shared_ptr<SpinListData> SlotSpinResultDealer::TutorialList() const {
    auto list = _data->GetById<SpinListData>(1);
    return list && !list->SpinDatas.empty() ? list : nullptr;
}

const SpinData& SlotSpinResultDealer::CurrentRegular() const {
    // The map is created with a Regular entry and nothing here erases it, so at() finds it; at()
    // is also what a const method can use, as the index operator could insert.
    return _currentSpins.at(SpinnerType::Regular);
}

SpinData SlotSpinResultDealer::Replace(const SpinData& replacement, const SpinData& normal) {
    SpinData spin = replacement;
    spin.AnimationType = normal.AnimationType;
    return spin;
}
