/*
 * Turns a request into a list of spins by dispatching on its type to one of six batch builders,
 * each of which appends to `NextSpins` of a fresh result and describes the batch in `SpinGenData`.
 * The builders other than the festival script share a pattern: settle a length, set aside triples
 * of large coins and other prizes, fill up with empty spins, shuffle, and only then place the
 * offensive or closing spin so that the shuffle can't move it. The festival script instead walks a
 * list of rows in order. Apart from the injected services, the only state kept between calls is
 * the configured caps and the forced-offensive flag. Draws come from two injected random sources,
 * so adding, dropping or reordering a draw changes the results that follow.
 */
#include "game/spinner/generation/SpinGeneratorNew.h"

#include "core/extensions/ListExtensions.h"
#include "core/math/Rounding.h"
#include "core/pools/SharedPools.h"
#include "economy/records/SpinResultExtensions.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>
#include <array>

REGISTER_SERVICE(SpinGeneratorNew);

namespace {

using enum SpinResultType;

/// What an empty spin starts from; the reels that show nothing get fillers.
const std::vector<SpinResult> BasePatterns = {{SmallCoins, None, None},
                                              {SmallCoins, SmallCoins, None},
                                              {SmallCoins, SmallCoins, SmallCoins},
                                              {LargeCoins, None, None},
                                              {LargeCoins, LargeCoins, None}};
// Holds no coins, so a filler can't lengthen the coins of a base pattern: two small coins plus a
// filler never become a triple.
const std::vector<SpinResultType> RandomFillers = {Raid, Attack, Shields, Energy, DoubleAttack};
// Coins are allowed here but `Festival` is not, so a festival spin shows exactly the number of
// festival symbols asked for.
const std::vector<SpinResultType> FestivalFillers = {SmallCoins, LargeCoins, Raid,        Attack,
                                                     Shields,    Energy,     DoubleAttack};
/// Raids are listed twice; there is no double raid.
const std::vector<WeightedSpin> Offensive = {{SpinResult::Attack(), 10.0},
                                             {SpinResult::DoubleAttack(), 3.0},
                                             {SpinResult::Raid(), 2.5},
                                             {SpinResult::Raid(), 1.5}};

// Stands in when the coin budget leaves no room for offensives. Its inverse rounds to a length of
// 100, which the batch cap then cuts, for example to 14.
constexpr double MinimumAttackProbability = 0.009999999776482582; // 0.01 in single precision

// Whole spins only: 100 energy at a bet of 3 gives 33. A bet of 0 gives 0 instead of a division by
// zero.
int64_t SpinsPossible(int64_t energy, int bet) {
    return bet == 0 ? 0 : energy / bet;
}

// Clamps where a plain cast would lose the high bits: 3,000,000,000 becomes 2,147,483,647.
int Narrow(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

std::optional<SpinCalcResult> SpinGeneratorNew::Generate(const SpinGenerationRequest& request) {
    SpinCalcResult calc{.GenerationRequest = request};
    // `Record` is deduced from the member pointer, so naming a generator also names the parameter
    // type it needs. If the request holds another type, `get_if` gives null, no generator runs and
    // the answer is false.
    const auto run = [&]<class Record>(void (SpinGeneratorNew::*generator)(const Record&, SpinCalcResult&)) {
        const auto* record = std::get_if<Record>(&request.Parameters);
        if (record)
            (this->*generator)(*record, calc);
        return record != nullptr;
    };
    bool generated = false;
    // `Type` and the type held in `Parameters` must agree; a new generator needs a case here as
    // well as its own parameter record.
    switch (request.Type) {
    case SpinGeneratorType::CoinsFree: generated = run(&SpinGeneratorNew::FreeCoinBatch); break;
    case SpinGeneratorType::CoinsPaid: generated = run(&SpinGeneratorNew::PaidCoinBatch); break;
    case SpinGeneratorType::RandomSize: generated = run(&SpinGeneratorNew::RandomSizeBatch); break;
    case SpinGeneratorType::EventPointTarget: generated = run(&SpinGeneratorNew::PointTargetBatch); break;
    case SpinGeneratorType::DefinedSize: generated = run(&SpinGeneratorNew::DefinedSizeBatch); break;
    case SpinGeneratorType::IconEventAdvanced: generated = run(&SpinGeneratorNew::IconEventBatch); break;
    default: break;
    }
    return generated ? std::optional(std::move(calc)) : std::nullopt;
}

// The caps take effect at the next coin batch, since they are read when a batch is sized. The flag
// is read by `RandomSizeBatch` alone.
void SpinGeneratorNew::SetMaxBatchSizes(int maxBatchPaid, int maxBatchFree, bool forceOffensiveEnable) {
    _maxBatchPaid = maxBatchPaid;
    _maxBatchFree = maxBatchFree;
    _forcedOffensiveEnabled = forceOffensiveEnable;
}

// Single spins

std::optional<SpinResult> SpinGeneratorNew::GetOffensiveSpin(bool canRaid) {
    auto kept = ListPool<WeightedSpin>::Allocate();
    double total = 0;
    for (const WeightedSpin& entry : Offensive) {
        // Raids are left out before the weights are summed, so the others share the whole range:
        // without raids the total is 13 instead of 17, and a plain attack rises from 10/17 to
        // 10/13.
        if (!canRaid && SpinResultExtensions::IsAnyRaid(entry.Spin))
            continue;
        kept->push_back(entry);
        total += entry.Weight;
    }
    // Walks down the weights until the roll turns negative. With raids allowed, a roll of 12
    // becomes 2 after the attack and -1 after the double attack, so the double attack is dealt.
    double roll = total * _random->Value();
    for (const WeightedSpin& entry : *kept) {
        roll -= entry.Weight;
        if (roll < 0)
            return entry.Spin;
    }
    return std::nullopt;
}

void SpinGeneratorNew::AddEmptySpins(int count, std::vector<SpinResult>& list) {
    // A count of 0 or less adds nothing. Callers depend on this, because the rest they pass can
    // drop below 0 in a tiny batch.
    for (int index = 0; index < count; ++index)
        list.push_back(GetEmptySpin());
}

SpinResult SpinGeneratorNew::GetEmptySpin() {
    const SpinResult base = ListExtensions::GetRandom(BasePatterns, *_listRandom, {SmallCoins, None, None});
    // One coin symbol leaves two reels open. About 40% of the time both get the same filler on
    // purpose; otherwise they are drawn apart and may still match. The coin on the third reel
    // prevents a triple in either case.
    if (base.Second == None && base.Third == None) {
        if (_random->Value() > 0.6) {
            const SpinResultType filler = RandomFiller();
            return TripleShuffle({base.First, filler, filler});
        }
        const SpinResultType first = RandomFiller();
        return TripleShuffle({base.First, first, RandomFiller()});
    }
    if (base.Third == None)
        return TripleShuffle({base.First, base.Second, RandomFiller()});
    // Three small coins need neither a filler nor a shuffle.
    return base;
}

SpinResult SpinGeneratorNew::GetFestivalSpin(int festCount) {
    switch (festCount) {
    case 3: return TripleShuffle(SpinResult::Triple(Festival));
    case 2: return TripleShuffle({Festival, Festival, RandomFestivalFiller()});
    case 1: {
        const SpinResultType first = RandomFestivalFiller();
        return TripleShuffle({Festival, first, RandomFestivalFiller()});
    }
    // Other counts give three fillers and no festival symbol. Nothing keeps these from matching,
    // so this can be a triple of coins or raids.
    default: {
        const SpinResultType first = RandomFestivalFiller();
        const SpinResultType second = RandomFestivalFiller();
        return {first, second, RandomFestivalFiller()};
    }
    }
}

std::optional<SpinResult> SpinGeneratorNew::GetFestivalSpin(int& needed,
                                                            const SpinGenerationData::PointsEarning& points,
                                                            IconFestSpinType allowed) {
    // Tried from top to bottom, and the first kind that is allowed and fits is taken, so the order
    // of this table decides, not a comparison of the points.
    const struct {
        IconFestSpinType Kind;
        int Points;
        int Symbols;
    } kinds[] = {{IconFestSpinType::F3, points.F3, 3},
                 {IconFestSpinType::F2, points.F2, 2},
                 {IconFestSpinType::F1, points.F1, 1},
                 {IconFestSpinType::Offense, points.Offensive, 0}};
    for (const auto& kind : kinds) {
        // The comparison is strict, so `needed` stays at 1 or more. With 10 needed, an F3 worth 10
        // is passed over, and an F2 worth 4 is taken and leaves 6. When nothing fits, `needed` is
        // unchanged.
        if (!HasFlag(allowed, kind.Kind) || needed <= kind.Points)
            continue;
        needed -= kind.Points;
        return kind.Symbols > 0 ? GetFestivalSpin(kind.Symbols) : SpinResult::Attack();
    }
    return std::nullopt;
}

// Points at a bet of 1; callers multiply by the bet. Coins, shields, energy and festival spins
// count 0 here, so festival points have to be added separately.
int SpinGeneratorNew::GetEventPoints(const SpinResult& result, const Points& points) {
    if (SpinResultExtensions::IsAttack(result))
        return points.Attack;
    if (SpinResultExtensions::IsDoubleAttack(result))
        return points.DoubleAttack;
    if (SpinResultExtensions::IsRaid(result))
        return points.Raid;
    return 0;
}

std::optional<int> SpinGeneratorNew::GetElementCountToMatchPoints(int points, const std::vector<SpinResult>& results,
                                                                  const Points& eventPoints, int bet) {
    // With 100 points, a bet of 2 and attacks worth 20, the remainder goes 60, 20, -20 and the
    // answer is 3. An answer is at least 1, even for points of 0 or less, so callers can divide by
    // it. If the results run out first, there is none.
    int64_t remainder = points;
    for (size_t index = 0; index < results.size(); ++index) {
        remainder -= int64_t{bet} * GetEventPoints(results[index], eventPoints);
        if (remainder < 1)
            return static_cast<int>(index + 1);
    }
    return std::nullopt;
}

int SpinGeneratorNew::GetRandomRange(int start, int end) {
    return _random->Range(start, end);
}

float SpinGeneratorNew::GetRandom() {
    return _random->Value();
}

// Coin batches

SpinGeneratorNew::CoinBatch SpinGeneratorNew::SizeCoinBatch(int64_t energy, int bet, int64_t remainingCoins,
                                                            const SpinRewardSettings& rewards, int cap) const {
    // Solves for how often an offensive spin must come for the coins to match the budget. Take
    // 5,000,000 coins for 1,000 energy, `L3` 11,000, the five smaller rewards adding up to 5,000
    // and `Attack` 15,000: 5,000 - 1,000 - 1,000 leaves 3,000, and 3,000 / 15,000 is 0.2. One
    // offensive in five spins gives a length of 5.
    CoinBatch batch{.SpinsPossible = SpinsPossible(energy, bet)};
    const int64_t coinsPerEnergy = energy == 0 ? 0 : remainingCoins / energy;
    // Takes off the share of large coin triples, at the one spin in eleven that `LargeCoinCount`
    // deals.
    const double a = static_cast<double>(coinsPerEnergy) + static_cast<double>(rewards.L3) / -11.0;
    // Added as unsigned, where overflow wraps by definition; signed overflow would be undefined.
    const int64_t smallSum =
        static_cast<int64_t>(static_cast<uint64_t>(rewards.S1) + rewards.S2 + rewards.S3 + rewards.L1 + rewards.L2);
    const double b = static_cast<double>(smallSum) / 5.0;
    double g = (a - b) / static_cast<double>(rewards.Attack);
    // Together these three factors come to 1, apart from rounding.
    g = g * 4.0;
    g = g / 5.0;
    g = g * 1.25;
    // Written as a negation so that NaN, from 0 divided by a zero attack reward, lands here along
    // with zero and negative values.
    if (!(g > 0))
        g = MinimumAttackProbability;
    batch.AttackProbability = g;
    int size = RoundToInt(1 / g);
    // Lengths up to 3 jump to 5, while 4 stays 4. The cap comes afterwards, so a configured cap
    // below 5 still wins.
    if (size <= 3)
        size = 5;
    batch.CalculatedSize = std::min(size, cap);
    // The energy limit touches `Size` alone. `CalculatedSize` keeps the length before it, and
    // `Size` is 0 when there is no energy for a spin.
    batch.Size = Narrow(std::min<int64_t>(batch.SpinsPossible, batch.CalculatedSize));
    return batch;
}

// Averages one in eleven by rounding at random: a size of 25 gives 2 for certain and a third with
// a chance of 3/11.
int SpinGeneratorNew::LargeCoinCount(int size) {
    const int whole = size / 11;
    return whole + (size % 11 / 11.0 >= _random->Value() ? 1 : 0);
}

bool SpinGeneratorNew::AddFinalSpin(const CoinBatch& batch, int threshold, bool raidBlock, int bet,
                                    std::vector<SpinResult>& list) {
    const int size = batch.Size;
    // A batch of 0 or 1 never ends with an offensive, and one up to the threshold does so only
    // about 30% of the time. The short-circuit means that longer batches don't use up a draw here.
    if (size < 2 || (size <= threshold && _random->Value() > 0.3)) {
        list.push_back(_random->Value() > 0.3 ? GetEmptySpin() : SpinResult::Triple(LargeCoins));
        return false;
    }
    // A raid needs energy for at least one more spin after this batch.
    const bool canRaid = !raidBlock && batch.SpinsPossible > size;
    // Near the end of the energy, small bets get a certain raid: a size of 10 forces it with 11 to
    // 29 spins possible. A raid that comes from the weighted draw below still answers false.
    if (bet < 11 && canRaid && batch.SpinsPossible < 3 * int64_t{size}) {
        list.push_back(SpinResult::Raid());
        return true;
    }
    AddOffensiveOrEmpty(canRaid, list);
    return false;
}

void SpinGeneratorNew::AddOffensiveOrEmpty(bool canRaid, std::vector<SpinResult>& list) {
    const auto offensive = GetOffensiveSpin(canRaid);
    // Appends one spin either way, so a failed draw doesn't shorten the batch.
    list.push_back(offensive ? *offensive : GetEmptySpin());
}

void SpinGeneratorNew::FreeCoinBatch(const SpinGenerationData::CoinsFree& parameters, SpinCalcResult& calc) {
    // A configured cap overrides the one that depends on the village level.
    const int cap = _maxBatchFree >= 1 ? _maxBatchFree : parameters.VillageLevel > 2 ? 17 : 14;
    const CoinBatch batch = SizeCoinBatch(parameters.EnergyRemaining, parameters.SpinBetValue,
                                          parameters.RemainingCoins, parameters.SpinRewardSettings, cap);
    std::vector<SpinResult>& spins = calc.NextSpins;
    // Spins still to be dealt, the closing one included. From a size of 14, a shield, an energy
    // triple and one large coin triple leave 11, which become 10 empty spins and the last one.
    int rest = batch.Size;
    if (batch.Size >= 3 && parameters.CanInsertShield) {
        spins.push_back(SpinResult::Triple(Shields));
        --rest;
    }
    if (parameters.CanInsertEnergy) {
        spins.push_back(SpinResult::Triple(Energy));
        --rest;
    }
    rest -= AddLargeCoins(batch, spins);
    FinishCoinBatch(batch,
                    {.Rest = rest,
                     .FinalThreshold = 4,
                     .RaidBlock = parameters.RaidBlock,
                     .Bet = parameters.SpinBetValue,
                     .EnergyRemaining = parameters.EnergyRemaining},
                    parameters.SpinRewardSettings, calc);
}

void SpinGeneratorNew::PaidCoinBatch(const SpinGenerationData::CoinsPaid& parameters, SpinCalcResult& calc) {
    const int cap = _maxBatchPaid >= 1 ? _maxBatchPaid : parameters.VillageLevel > 2 ? 12 : 11;
    const CoinBatch batch = SizeCoinBatch(parameters.EnergyLeft, parameters.SpinBetValue, parameters.RemainingCoins,
                                          parameters.Rewards, cap);
    std::vector<SpinResult>& spins = calc.NextSpins;
    int rest = batch.Size;
    rest -= AddLargeCoins(batch, spins);
    // Unlike in the free batch, large coins are taken out first, so the shield depends on what
    // remains and not on the full size.
    if (rest >= 3 && parameters.CanInsertShield) {
        spins.push_back(SpinResult::Triple(Shields));
        --rest;
    }
    const double roll = _random->Value();
    // 1.2 times the share of the remaining spins that this batch uses: 10 of 120 gives 0.1. As the
    // energy runs out the chance passes 1 and the triple is certain, provided a spin is left and
    // the flag allows it.
    const double energyChance = 1 / (static_cast<double>(batch.SpinsPossible) / static_cast<double>(batch.Size)) * 1.2;
    if (rest >= 1 && energyChance >= roll && parameters.CanInsertEnergy) {
        spins.push_back(SpinResult::Triple(Energy));
        --rest;
    }
    FinishCoinBatch(batch,
                    {.Rest = rest,
                     .FinalThreshold = 3,
                     .RaidBlock = parameters.RaidBlock,
                     .Bet = parameters.SpinBetValue,
                     .EnergyRemaining = parameters.EnergyLeft},
                    parameters.Rewards, calc);
}

int SpinGeneratorNew::AddLargeCoins(const CoinBatch& batch, std::vector<SpinResult>& spins) {
    // Drawn before the size check, so even a tiny batch uses up a random value. Below a size of 2
    // no large coins are set aside, which leaves the only spin to the closing step.
    const int count = LargeCoinCount(batch.Size);
    if (batch.Size < 2)
        return 0;
    spins.insert(spins.end(), std::max(count, 0), SpinResult::Triple(LargeCoins));
    return std::max(count, 0);
}

void SpinGeneratorNew::FinishCoinBatch(const CoinBatch& batch, const CoinBatchEnd& end,
                                       const SpinRewardSettings& rewards, SpinCalcResult& calc) {
    std::vector<SpinResult>& spins = calc.NextSpins;
    // One less than the rest, to keep room for the last spin.
    AddEmptySpins(end.Rest - 1, spins);
    // Has to come before the last spin is appended, or that spin could end up anywhere in the
    // batch.
    _listRandom->Shuffle(spins);
    const bool lastRaid = AddFinalSpin(batch, end.FinalThreshold, end.RaidBlock, end.Bet, spins);
    // `EnergyRemaining` and `SpinsLeft` are the figures from before this batch.
    calc.SpinGenData = {.BaseRewards = rewards,
                        .CalculatedBatchSize = batch.CalculatedSize,
                        .CappedSize = batch.Size,
                        .AttackProbability = batch.AttackProbability,
                        .EnergyRemaining = end.EnergyRemaining,
                        .BetIndex = end.Bet,
                        .SpinsLeft = batch.SpinsPossible,
                        .LastRaid = lastRaid};
}

// Event batches

void SpinGeneratorNew::RandomSizeBatch(const SpinGenerationData::SimpleRandom& parameters, SpinCalcResult& calc) {
    const int64_t spinsPossible = SpinsPossible(parameters.EnergyLeft, parameters.SpinBetValue);
    // The + 1 makes `MaxBatchSize` itself a possible length.
    const int size = _random->Range(parameters.Config.MinBatchSize, parameters.Config.MaxBatchSize + 1);
    const int count = std::min(Narrow(spinsPossible), size);
    auto batch = ListPool<SpinResult>::Allocate();
    // One spin is held back for the closing spin; shields and large coins then come out of this
    // number.
    int small = count - 1;
    if (count >= 3 && parameters.ShieldCount >= 1) {
        for (int shield = 0; shield < parameters.ShieldCount; ++shield)
            batch->push_back(SpinResult::Triple(Shields));
        small = count - 1 - parameters.ShieldCount;
    }
    for (int large = LargeCoinCount(count); large > 0; --large) {
        if (count >= 2) {
            batch->push_back(SpinResult::Triple(LargeCoins));
            --small;
        }
    }
    AddEmptySpins(small, *batch);
    _listRandom->Shuffle(*batch);
    std::vector<SpinResult>& spins = calc.NextSpins;
    ListExtensions::AddRange(spins, *batch);

    // Applies when the energy runs out before the drawn length. Without it such a batch closes
    // with an empty spin; with it an offensive is still dealt. More than 4 spins must be possible
    // because the position is drawn from 4 up.
    const bool forced = _forcedOffensiveEnabled && spinsPossible > 4 && size > spinsPossible;
    if (size <= spinsPossible || forced) {
        const auto offensive = GetOffensiveSpin(true);
        const SpinResult last = offensive ? *offensive : GetEmptySpin();
        if (forced) {
            const int64_t at = _random->Range(int64_t{4}, spinsPossible);
            // With 20 drawn and 9 possible, 8 spins are in the list and the offensive goes in at
            // index 4 or later, so four spins or more come before it. The clamp keeps the iterator
            // inside the list.
            spins.insert(spins.begin() + std::clamp<int64_t>(at, 0, std::ssize(spins)), last);
        } else {
            spins.push_back(last);
        }
    } else {
        spins.push_back(GetEmptySpin());
    }
    calc.SpinGenData = {.CalculatedBatchSize = size, .CappedSize = count};
}

void SpinGeneratorNew::DefinedSizeBatch(const SpinGenerationData::DefinedSize& parameters, SpinCalcResult& calc) {
    const int size = parameters.BatchSize;
    auto batch = ListPool<SpinResult>::Allocate();
    // Counts the triples really added, so that the total comes out right: a size of 12 with one
    // large triple gets 10 empty spins and the closing spin.
    int large = 0;
    for (int count = LargeCoinCount(size); count > 0; --count) {
        if (size >= 2) {
            batch->push_back(SpinResult::Triple(LargeCoins));
            ++large;
        }
    }
    AddEmptySpins(size - 1 - large, *batch);
    _listRandom->Shuffle(*batch);
    ListExtensions::AddRange(calc.NextSpins, *batch);
    AddOffensiveOrEmpty(true, calc.NextSpins);
    calc.SpinGenData = {.CalculatedBatchSize = size, .CappedSize = size};
}

void SpinGeneratorNew::PointTargetBatch(const SpinGenerationData::EventPoints& parameters, SpinCalcResult& calc) {
    const auto& config = parameters.Config;
    const Points& points = parameters.EventRewardPoints;
    const int bet = parameters.SpinBetValue;
    const int spinsPossible = Narrow(SpinsPossible(parameters.EnergyLeft, bet));
    const auto pointsOf = [&](const SpinResult& spin) { return int64_t{bet} * GetEventPoints(spin, points); };

    // As many offensives as the points need, and at least one.
    auto offensives = ListPool<SpinResult>::Allocate();
    // If offensives bring no points, the need never falls, and the limit of 50 ends the loop.
    int64_t need = parameters.PointsToEarn;
    do {
        const auto offensive = GetOffensiveSpin(true);
        offensives->push_back(offensive ? *offensive : GetEmptySpin());
        need -= pointsOf(offensives->back());
    } while (need > 0 && offensives->size() < 50);

    // Festival triples bring points too, so fewer offensives are needed for each one traded in.
    int64_t batchLength = std::ssize(*offensives) * int64_t{config.RecommendedBatchSize};
    // The extra half keeps the average chunk above the minimum: 100 spins with a minimum of 7
    // allow 100 / 7.5, so 13 offensives.
    const int maxOffensives = std::max(0, Narrow(Saturating::Truncate(spinsPossible / (config.MinBatchSize + 0.5))));
    int festivals = 0;
    int64_t need2 = parameters.PointsToEarn;
    // Spins that count towards the spacing of festival triples. With 30 since the last one, 100
    // possible and 40 between them, the window of 130 has room for 3.
    const int64_t window = int64_t{parameters.SpinsSinceLastTripleFest} + spinsPossible;
    const int64_t festivalPoints = int64_t{bet} * points.NormalSpin;
    // Trading goes on only while the offensives at their recommended length need more spins than
    // the energy allows.
    while (need2 > 0 && batchLength > spinsPossible &&
           window - (festivals + 1) * int64_t{config.SpinsBetweenTriplePoints} >= 0) {
        need2 -= festivalPoints;
        const auto count = GetElementCountToMatchPoints(Narrow(need2), *offensives, points, bet);
        if (!count) {
            if (festivalPoints <= 0)
                break; // the need would never fall
            continue;
        }
        // Fewer offensives would stretch the chunks past the maximum: 100 spins over 4 offensives
        // is 25 each, too long for a maximum of 20. The trade is dropped, with the list and the
        // festival count left as they were.
        if (spinsPossible / *count > config.MaxBatchSize)
            break;
        // The count never exceeds the list's length, so this only cuts offensives from the end.
        offensives->resize(*count);
        batchLength = int64_t{*count} * config.RecommendedBatchSize;
        ++festivals;
        if (festivalPoints <= 0 && config.SpinsBetweenTriplePoints <= 0)
            break; // nothing would change any more
    }
    // Too many offensives for the energy even after trading. The list is cut and the festivals are
    // counted anew from the window: (130 - 40) / 40 gives 2.
    if (std::ssize(*offensives) > maxOffensives) {
        offensives->resize(maxOffensives);
        festivals = config.SpinsBetweenTriplePoints == 0
                        ? 0
                        : Narrow((window - config.SpinsBetweenTriplePoints) / config.SpinsBetweenTriplePoints);
    }

    std::vector<SpinResult>& spins = calc.NextSpins;
    // Happens when the energy is too short for one chunk, such as 5 spins with a minimum of 7.
    // Leaving here also protects the division by the number of offensives below.
    if (offensives->empty()) {
        AddEmptySpins(spinsPossible - festivals, spins);
        for (int festival = 0; festival < festivals; ++festival)
            spins.push_back(SpinResult::Triple(Festival));
        _listRandom->Shuffle(spins);
        calc.SpinGenData = {};
        return;
    }

    // Each offensive ends a chunk of about the recommended length.
    const int perOffensive = spinsPossible / static_cast<int>(offensives->size());
    // How far a chunk may stray from the average. 100 spins for 5 offensives is 20 each; with 15
    // recommended the spread is 5 or 6, so chunks range from about 15 to 25.
    const int spread = std::max(perOffensive - config.RecommendedBatchSize, 0) + _random->Range(0, 2);
    const int low = perOffensive - spread;
    const int high = perOffensive + spread;
    // Festival triples are added after the chunks, so their spins are reserved up front.
    int64_t budget = int64_t{spinsPossible} - festivals;
    auto chunk = ListPool<SpinResult>::Allocate();
    for (const SpinResult& offensive : *offensives) {
        const int shortest = std::max(low, config.MinBatchSize);
        // The start may move down by one only if it lies above the minimum, so it never falls
        // below `MinBatchSize`.
        const int lower = shortest > config.MinBatchSize ? _random->Range(-1, 2) : _random->Range(0, 2);
        int longest = std::min(high, config.MaxBatchSize);
        if (longest < config.MinBatchSize)
            longest += _random->Range(-1, 2);
        int size = _random->Range(shortest + lower, longest);
        for (int large = LargeCoinCount(size); large > 0; --large) {
            // Each triple is taken off the chunk's size, and the last place is kept for the
            // offensive: a size of 12 with one large triple becomes 1 + 10 + 1 spins.
            if (size >= 2) {
                chunk->push_back(SpinResult::Triple(LargeCoins));
                --size;
            }
        }
        AddEmptySpins(size - 1, *chunk);
        _listRandom->Shuffle(*chunk);
        chunk->push_back(offensive);
        ListExtensions::AddRange(spins, *chunk);
        budget -= std::ssize(*chunk);
        chunk->clear();
        // Checked after the chunk has been added, so the chunk that passes the budget stays whole
        // and the offensives after it are dropped.
        if (budget < 0)
            break;
    }

    // The festival triples go in at even steps. A step of 0 puts them at the front.
    if (festivals >= 1) {
        // With 99 spins and 2 festivals the step is 33, and the triples go in at indexes 32 and
        // 65.
        const int64_t step = std::ssize(spins) / (festivals + 1);
        for (int festival = 1; festival <= festivals; ++festival) {
            const int64_t at = std::clamp<int64_t>(festival * step - 1, 0, std::ssize(spins));
            spins.insert(spins.begin() + at, SpinResult::Triple(Festival));
        }
    }
    calc.SpinGenData = {};
}

void SpinGeneratorNew::IconEventBatch(const SpinGenerationData::IconEventAdvanced& parameters, SpinCalcResult& calc) {
    const int64_t spinsPossible = SpinsPossible(parameters.EnergyLeft, parameters.SpinBetValue);
    calc.SpinGenData = {};
    // A festival without rows of its list deals nothing.
    if (spinsPossible < 1 || parameters.Spins.empty())
        return;
    const SpinGenerationData::PointsEarning points = parameters.Points * parameters.SpinBetValue;
    // Bounds the work and the list, however much energy there is.
    const int64_t length = std::min<int64_t>(spinsPossible, 500);
    const auto rowAt = [&](int64_t offset) -> const IconFestSpin& {
        const int64_t rows = std::ssize(parameters.Spins);
        // The list repeats from its start when it runs out. The second modulo handles a negative
        // position: -1 with 10 rows gives 9. The list must not be empty, which the return above
        // ensures.
        return parameters.Spins[((parameters.StartIndex + offset) % rows + rows) % rows];
    };
    const auto valueOf = [&](IconFestSpinType base) {
        switch (base) {
        case IconFestSpinType::Offense: return points.Offensive;
        case IconFestSpinType::F1: return points.F1;
        case IconFestSpinType::F2: return points.F2;
        case IconFestSpinType::F3: return points.F3;
        default: return 0;
        }
    };

    // Adds up the script's points over the whole stretch before dealing, so fillers are used only
    // for a shortfall: 100 needed with 60 scripted leaves 40.
    int64_t scripted = 0;
    for (int64_t offset = 0; offset < length; ++offset)
        scripted += valueOf(rowAt(offset).Base);
    int needed = Narrow(parameters.PointsNeeded - scripted);

    int overrides = 0;
    for (int64_t offset = 0; offset < length; ++offset) {
        const IconFestSpin& row = rowAt(offset);
        if (row.CanPointsOverride && needed >= 1) {
            // Takes the spin's points off `needed`, which carries over to later rows. If no
            // allowed kind fits, the row is dealt as scripted.
            if (const auto spin = GetFestivalSpin(needed, points, parameters.FillerPointSpins)) {
                calc.NextSpins.push_back(*spin);
                ++overrides;
                continue;
            }
        }
        switch (row.Base) {
        case IconFestSpinType::Offense: {
            const auto offensive = GetOffensiveSpin(true);
            // Falls back to an attack and not to an empty spin, so an offensive row deals an
            // offensive triple even if the draw fails.
            calc.NextSpins.push_back(offensive ? *offensive : SpinResult::Attack());
            break;
        }
        case IconFestSpinType::F1: calc.NextSpins.push_back(GetFestivalSpin(1)); break;
        case IconFestSpinType::F2: calc.NextSpins.push_back(GetFestivalSpin(2)); break;
        case IconFestSpinType::F3: calc.NextSpins.push_back(GetFestivalSpin(3)); break;
        default: calc.NextSpins.push_back(GetEmptySpin()); break;
        }
    }
    // One event for the whole batch, carrying the number of replaced rows; none if no row was
    // replaced.
    if (overrides >= 1)
        _eventQueue->Enqueue("spin-gen-min-point", overrides);
}

// Randomness

SpinResultType SpinGeneratorNew::RandomFiller() {
    return ListExtensions::GetRandom(RandomFillers, *_listRandom, Attack);
}

SpinResultType SpinGeneratorNew::RandomFestivalFiller() {
    return ListExtensions::GetRandom(FestivalFillers, *_listRandom, SmallCoins);
}

// Callers put the coins or festival symbols first, so without this they would always start on the
// first reel.
SpinResult SpinGeneratorNew::TripleShuffle(const SpinResult& result) {
    return SpinResultExtensions::Shuffle(result, *_random);
}
