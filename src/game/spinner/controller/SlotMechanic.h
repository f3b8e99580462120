#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"
#include "game/attack/target/VictimView.h"
#include "game/spinner/window/SpinBetViews.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/windows/UiBlueprintType.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AlertService;
class AvatarBadgeService;
class CurrenciesEvents;
class EventQueue;
class EventService;
class InfoMsngrService;
class InteractionMutex;
class Library;
class RaidService;
class SettingsService;
class SignalBus;
class SpecialOfferService;
class SpinBetService;
class TokenRewardController;
class UserData;
class UiOrchestrator;
class VictimProvider;
class VipExperienceService;
struct EventChangedSignal;

/// What the slot machine and the card dealer do alike between two spins: the checks already shown since the last
/// one, the popup that a side badge asked for while automatic play held the lock, the spin-count gift, the raid victim
/// beside the machine, the bet's buttons, the energy's refill text and the add-on info of the event with progress.
/// Each mechanic's controller derives from it beside its window's controller and answers the hooks below.
class SlotMechanic : public IMainMechanic {
public:
    /// The checks after a spin, as they are remembered until the next spin. A mechanic adds its own above these.
    enum AFTER_SPIN_POPUPS {
        TOKEN_REWARD_POPUP = 1,
        DELIVERY_REWARD_POPUP = 2,
        TOURNAMENT_FLOW = 3,
        SECONDARY_EVENT_ANIMATIONS = 4,
        ADDITIONAL_POPUPS = 5,
        OUT_OF_SPINS_POPUP = 6,
        CHEST_CLAIM = 7,
        BET_UNLOCKED = 9,
        BOT_FRIEND = 10,
        PIGGY_BANK = 11,
        RAID_VICTIM_ANIMATION = 14,
        INVITES_ACCEPTED = 15,
        POPUP_DURING_AUTOSPIN = 16,
        EVENTS = 17,
        TEAMS_SOCIAL = 18,
        VIP_LEVEL_UP = 19,
        VIP_EXPERIENCE = 20,
        REALTIME_TOURNAMENT_FLOW = 21,
        TEAM_TOURNAMENT = 22,
    };

    /// A popup that a side badge asked for while automatic play held the lock.
    struct PopupBadgeOpenData {
        UiBlueprintType Type = UiBlueprintType::None;
        std::any Parameters;
    };

    static constexpr float BONUS_TIME_POPUP_TIME = 5.0f;
    static constexpr double BONUS_TIME_POPUP_COOLDOWN_HOURS = 6.0;
    static constexpr float OUT_OF_SPINS_DELAY = 1.0f;
    static constexpr int ENERGY_VALUE = 10;
    static constexpr const char* EventButtonPressed = "GO TO SHOP";
    static constexpr const char* EventPuzzlePressed = "GO TO PUZZLE";
    /// How long a spin may hold the interaction lock before the lock frees itself.
    static constexpr float MutexSeconds = 30;

    // Badges tapped while the machine is busy.
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) override;
    bool TryOpenPopupFromBadge();
    void ClearBadgePopup() override { _popupBadgeOpenData.reset(); }
    bool IsAddOnInfoOn() const override { return _timeLeftForBonusPopup > 0; }
    void SetFreezeSpinState(bool state) override { _freezeSpinAmount = state; }

    const std::vector<int>& PopupsChecked() const { return _popupsChecked; }
    bool CheckForTokenReward();
    bool CheckForAdditionalPopups();

    // The bet's buttons.
    void SpinBetUpdate(const SpinnerBetButtonViewData& button);
    virtual void ShowBetInfoBubble(bool specialCase) = 0;

    // The raid victim.
    void UpdateVictim(bool animate);
    void TryUpdateVictim() { UpdateVictim(false); }
    bool IsNewRaidVictim();
    void VictimChangeFreezeState(bool state);
    void OnVictimPressed(const VictimViewData& data);
    void OnVictimChanged();

    // The add-on info of the event with progress.
    void OnOpenAddOnInfoPressed() { _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME; }
    void OnAddOnInfoPressed();

    /// The refill timer's text for that much time to the next refill: "5 more in 04:59", hours in front when there are.
    std::string RefillText(TimeSpan left) const;

protected:
    int Bet() const;
    void ReadEnergySettings();
    void Telemetry(std::string_view key, std::string_view value = {});
    bool Seen(int popup) const;
    /// Remembers a check that showed something, and whether automatic play goes on, waiting under it.
    void SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused);
    /// A raid has ended: when the victim is someone new, the lock waits under that name while the badge changes.
    bool CheckForRaidVictimAnimation(const char* lockName);
    /// Opens the add-on info for a while every few hours, when the popups allow it, and counts it down.
    void UpdateAddOnInfoTimer();
    /// An event that came on with an add-on opens its info.
    void OpenAddOnInfoFor(const EventChangedSignal& signal);
    /// The out-of-spins offer, or the out-of-spins window; after a prize, a second later and with the lock free.
    Async<> OpenOutOfSpins(bool offer, bool delayed);
    /// Whether an out-of-spins offer is on sale. One whose time has run out comes up again, for one activation fewer.
    bool ReopenOutOfSpinsOffer();
    /// A bet left above the highest one the player may take comes down to it.
    void LowerBetTo(int unlocked);

    virtual bool HasFocus() const = 0;
    /// Whether automatic play keeps a badge's popup for later, and answers bets with alerts.
    virtual bool AutoPlayOn() const { return _autoSpin; }
    virtual VictimViewData& VictimState() = 0;
    /// The level on the victim's name plate; the dealer shows none.
    virtual int VictimPlayerLevel(const UserData& victim) const { return 0; }
    virtual SpinnerBetChangeNotificationViewData& BetChangeNotice() = 0;
    /// The checks after a spin, as a victim that stayed the same runs them.
    virtual void RunChecks() = 0;
    virtual void BetChanged() {}

    Inject<Library> _data;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SignalBus> _signals;
    Inject<AlertService> _alerts;
    Inject<SpinBetService> _bets;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<VictimProvider> _victims;
    Inject<RaidService> _raids;
    Inject<VipExperienceService> _vip;
    Inject<AvatarBadgeService> _avatarBadges;
    Inject<TokenRewardController> _tokenReward;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<EventService> _eventService;
    Inject<EventQueue> _eventQueue;
    Inject<SettingsService> _settingsService;
    Inject<SpecialOfferService> _specialOffers;

    std::vector<int> _popupsChecked;
    std::optional<PopupBadgeOpenData> _popupBadgeOpenData;
    bool _autoSpin = false;
    bool _spinsPaused = false;
    bool _freezeSpinAmount = false;
    bool _shouldBlockMutex = false;
    bool _attackEventStarted = false;
    bool _victimChangeFreezed = false;
    bool _shouldCheckForVictim = false;
    bool _loginPhaseDone = false;
    bool _needOutOfSpinCheck = false;
    bool _checkForOutOfSpinsDelay = false;
    int _coinAmount = 0;
    int _maxSpins = 0;
    int _spinsRefillInterval = 0;
    int _spinsToGain = 0;
    float _timeLeftForBonusPopup = 0;
    /// The user id of the victim last shown; empty before the first.
    std::string _lastOpponentId;
    Async<> _outOfSpins;
};
