#pragma once

#include "commerce/purchases/PurchaseFollowUps.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/di/Service.h"
#include "shell/mechanic/SpinQueries.h"

#include <cstdint>
#include <optional>
#include <vector>

class ConfigManifestService;
class ConfigService;
class CurrenciesEvents;
class EventQueue;
class EventService;
class Library;
class MainMechanicService;
class PopupOrchestrator;
class SignalBus;
class UiOrchestrator;
struct CurrencyChanged;
struct CurrenciesSettings;
struct NewBetUnlockedSignal;
struct SectionsState;
struct SpinSettings;

/// The bet of each spinner: what it is, which are there to choose (by the spins made and the energy held), when it
/// falls to one that the player can pay, the highest that has been unlocked, and the notices of new ones.
///
/// In the A/B group "board_game" the board game's rolls stand in for energy, and the board game's configuration gives
/// the bets for a player who has run out. A `BetBig` event opens every bet; no such event runs as shipped.
class SpinBetService : public Owner, public IInitializable, public IEnergyPurchaseListener, public IBetUnlocks {
public:
    /// Above the out-of-spins bet, bets need so many spins.
    static constexpr int SPINS_FOR_BET_UNLOCK_CONFIG = 55;
    /// The bet falls to one that the player can pay only after so many spins.
    static constexpr int SPINS_FOR_AFFORDABLE_BET_DOWN = 70;
    static constexpr int SPINS_FOR_BET_UNLOCK_CONFIG_BG = 55;
    static constexpr int SPINS_FOR_AFFORDABLE_BET_DOWN_BG = 55;

    void Initialize() override;

    // Reading bets.

    int GetBetIndex(SpinnerType type) const;
    int GetBetValue(SpinnerType type) const;
    /// The first value for an index that has none.
    int GetBetValue(SpinnerType type, int index) const;
    /// The first index of the regular spinner with that value.
    std::optional<int> GetBetIndex(SpinnerType type, int value) const;
    int GetLowestBetValue(SpinnerType type) const;
    /// The highest bet that the player may choose: the current one when none qualifies.
    int GetMaxBetIndex(SpinnerType type) const override;
    int GetMaxBetValue(SpinnerType type) const;
    int GetUnlockedBetIndex(SpinnerType type) const;
    bool GetLockedState(SpinnerType type) const;
    int GetOutOfSpinsBetSize() const;
    int GetOutOfSpinsSelect() const;
    /// The spins still to make for the bet after this one; 0 or less once they are made.
    int GetNextBetUnlockSpinAmount(int maxBetIndex) const override;
    bool BetUnlocksDone() const override;
    bool AreBoardBetsUnlocked() const;
    bool NotEnoughEnergy() const { return false; }
    int GetBetUnlockPlus(int betIndex) const;

    // Changing bets.

    void UpdateBetIndex(SpinnerType type, int newValue);
    /// Lowers a bet that is no longer there to choose.
    void ValidateSpinBet(SpinnerType type);
    /// Lowers the bet to the highest that the player can pay. True when it changed.
    bool SetToNextAffordableBet();
    void TrySetUnlockedBetIndex(int bet);
    void TryUnlockBet();
    /// Back to the out-of-spins bets.
    void HandleOutOfSpins();
    void ValidateUnlockedBetIndex();
    void ResetLastNewBetUnlocked();

    // Notices.

    /// After a purchase of energy.
    void ShouldShowPopup();
    /// A first purchase of an offer asks for a higher bet, unless the bets are all unlocked; then the notice above.
    void OnEnergyBought(bool firstOfferPurchase) override;
    /// Unlocks the first higher bet. True when a window opened.
    bool TryToShowBetUnlock();
    /// The same for the board game, without a window. Always false.
    bool TryUnlockBoardGameBet();
    bool TryToShowBiggerBetUnlock();
    /// Whether energy makes a bet above the current one worth announcing; `unlock` when an automatic selection will
    /// reach higher anyway.
    bool MeetsBetPopupRequirements(int64_t currentEnergy, int currentBetIndex, bool& unlock) const;
    /// Once for each `CheckForBetAutoSelect`, and once at the start, when it sets the bet silently.
    bool TryShowBetAutoSelect();
    void CheckIfShouldShowNewBetUnlocked(const NewBetUnlockedSignal& signal);
    void InitialCheckBiggerBetInfo();
    void TryToShowNewBetAvailableInfo(SpinnerType type);
    void CheckForBetUnlocking();
    void CheckForBetAutoSelect() { _shouldCheckBetAutoSelect = true; }

    /// The next bigger-bet check jumps to `OverrideBetIndexValue`, which a first purchase of an offer asks for.
    bool OverrideBetIndex = false;
    int OverrideBetIndexValue = 3;
    int MaxNormalUnlockBets = 1;

private:
    struct AutoSelectRule {
        int BetIndex = 0;
        int64_t EnergyRequirements = 0;
    };

    void OnCurrencyChanged(const CurrencyChanged& change);
    bool HasBetBig() const;
    bool HasProfile() const;
    int TotalSpins() const;
    int CurrentBetIndex() const;
    /// Energy, or rolls in the board game's group.
    int64_t Resource() const;
    int AffordableBetDownSpins() const;
    /// The energy that each bet needs, by the server's entries when there are any.
    std::vector<int64_t> EnergyNeeds() const;
    std::vector<AutoSelectRule> AutoSelectRules() const;
    /// The index whose value the board game's configuration names, if any.
    std::optional<int> BoardGameBetIndex(int value) const;
    bool ShouldQueueNewBet();
    /// True when it opened.
    bool OpenBetUnlockedInfo();

    Inject<Library> _data;
    Inject<SpinSettings> _settings;
    Inject<CurrenciesSettings> _currencies;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<ConfigManifestService> _manifest;
    Inject<ConfigService> _config;
    Inject<EventService> _events;
    Inject<MainMechanicService> _mainMechanic;
    Inject<PopupOrchestrator> _popups;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SectionsState> _sections;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signals;
    Inject<class PyramidService> _pyramid;

    bool _betIndexChecked = false;
    bool _shouldCheckBetUnlock = false;
    bool _shouldCheckBetAutoSelect = true;
    bool _betUnlockInfoChecked = false;
    bool _shouldCheckRequirement = false;
    bool _startupAutoselect = true;
    int _highestBetAutoSelected = 0;
    int _currentUnlockedBet = 0;
    bool _newBetQueued = false;
    int _lastNewBetUnlocked = 0;
    bool _boardInSection = false;
};
