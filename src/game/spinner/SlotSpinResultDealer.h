#pragma once

#include "economy/kinds/SpinnerType.h"
#include "engine/di/Service.h"
#include "game/spinner/SpinData.h"
#include "shell/mechanic/SpinQueries.h"

#include <map>
#include <optional>

class Library;
class Random;
class SignalBus;
class SpinProvider;
class SpinnerBaseService;
class VictimProvider;
struct RaidingSignal;
struct SpinListData;
struct SpinSettings;

/// The spins that replace a listed spin which would not suit the player. Authored with the game.
struct SlotSpinResultDealerSettings {
    /// Raids are replaced only after so many spins.
    int FallbackOnRaidAfterSpins = 20;
    /// An energy triple at a low bet is replaced while the player holds at least this much energy.
    int MinEnergy = 5;
    /// For an energy triple at a low bet.
    SpinData FallbackResult{
        .ID = 1001, .Reels = {SpinResultType::SmallCoins, SpinResultType::SmallCoins, SpinResultType::SmallCoins}};
    SpinData LargeVictimFallBackResult{
        .ID = 1002, .Reels = {SpinResultType::LargeCoins, SpinResultType::LargeCoins, SpinResultType::LargeCoins}};
    /// For an energy triple at a high bet.
    SpinData FallbackOnBet10{
        .ID = 1003, .Reels = {SpinResultType::LargeCoins, SpinResultType::SmallCoins, SpinResultType::SmallCoins}};
    /// For a raid, and a double raid, on a friend who has a shield.
    SpinData FallbackOnShieldedFriendRaid{
        .ID = 1004, .Reels = {SpinResultType::LargeCoins, SpinResultType::LargeCoins, SpinResultType::None}};
    SpinData FallbackOnShieldedFriendDoubleRaid{
        .ID = 1005, .Reels = {SpinResultType::LargeCoins, SpinResultType::LargeCoins, SpinResultType::SmallCoins}};
};

/// Where every three-reel spinner gets its next spin: a spin set for a test, the predefined list of a new player's
/// first spins, or the spin provider's batches. It remembers the spin it dealt last for each spinner.
class SlotSpinResultDealer : public Owner, public IInitializable, public ICurrentSpin {
public:
    using Settings = SlotSpinResultDealerSettings;

    /// Below this many spins in all, the regular spinner deals from the predefined list.
    static constexpr int TutorialEndSpin = 71;

    void Initialize() override;

    /// Nothing when no spin can be made, and then the current spin stays as it was.
    std::optional<SpinData> GetNext();
    /// The test spin while one is set.
    SpinData GetCurrentSpin() const;
    int CoinReels(SpinResultType type) const override {
        const SpinData spin = GetCurrentSpin();
        return type == SpinResultType::SmallCoins ? spin.SmallCoins() : spin.LargeCoins();
    }
    /// The regular controller sets the empty spin here when a spin is over.
    void SetCurrentSpin(const SpinData& spin);
    /// Deals this spin next, or with `infinite` every time until another is set.
    void SetTest(const SpinData& spin, bool infinite);
    /// The next deal gives nothing, as when no spin can be made; the one after goes on as before.
    void SetTestFailure() { _failNext = true; }

    bool IsTutorialSpinList() const;
    int GetSpinIndex() const;

    /// The symbol of all three reels of the current spin, unless it is `None`.
    std::optional<SpinResultType> AnyTrippleResult() const;
    bool IsResult(SpinResultType type) const { return AnyTrippleResult() == type; }
    /// Single or double.
    bool IsAttack() const { return IsResult(SpinResultType::Attack) || IsResult(SpinResultType::DoubleAttack); }
    bool IsRaid() const { return IsResult(SpinResultType::Raid) || IsResult(SpinResultType::DoubleRaid); }
    bool IsAttackOrRaid() const { return IsAttack() || IsRaid(); }
    bool IsNone() const { return GetCurrentSpin().IsEmpty(); }
    /// The regular spinner's spin, whichever spinner is in use, shows a festival symbol.
    bool IsFestival() const;
    int GetStep() const;

    /// Whether the raid after this one may go to a large victim: not while the predefined list holds a raid still.
    bool CanSelectLargeVictim() const;
    /// A listed spin that would not suit the player: energy the player has plenty of, a raid on a shielded friend.
    SpinData CheckForSpecialCases(const SpinData& normal) const;
    /// Turns every prize triple into `FallbackResult`. Nothing calls it.
    SpinData IsResultAllowed(const SpinData& normal) const;
    /// Turns a raid into `LargeVictimFallBackResult`. Nothing calls it.
    SpinData IfRaidThenFallback(const SpinData& normal) const;

private:
    std::optional<SpinData> GetNextRegular();
    std::optional<SpinData> GetNextPyramid();
    void OnRaid(const RaidingSignal& signal);
    /// The predefined list, when it has spins.
    std::shared_ptr<SpinListData> TutorialList() const;
    SpinData& Current(SpinnerType type) { return _currentSpins[type]; }
    const SpinData& CurrentRegular() const;
    /// The replacement, with the replaced spin's stop animation.
    static SpinData Replace(const SpinData& replacement, const SpinData& normal);

    Inject<Settings> _settings;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<SpinProvider> _spinProvider;
    Inject<Library> _data;
    Inject<VictimProvider> _victims;
    Inject<SpinSettings> _spinSettings;
    Inject<SignalBus> _signals;
    Inject<Random> _random;
    Inject<class PyramidSpinProvider> _pyramidSpins;
    std::map<SpinnerType, SpinData> _currentSpins{{SpinnerType::Regular, {}}, {SpinnerType::Pyramid, {}}};
    bool _test = false;
    bool _infiniteTest = false;
    bool _failNext = false;
    SpinData _testSpin;
};
