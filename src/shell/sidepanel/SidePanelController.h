#pragma once

#include "commerce/offers/badges/OfferBadges.h"
#include "shell/sidepanel/SidePanelWindow.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class AlertController;
class ConfigManifestService;
class EventRewardController;
class EventService;
class InteractionMutex;
class PopupHistoryService;
class ProfileDataService;
class SocialService;
struct CurrencyChanged;
struct PlayerCurrency;
struct RealtimeTournamentData;
struct EventProgressedSignal;
struct EventSettings;
struct GameSettingsSettings;
struct TolServiceSettings;
struct TravelEventMassProgressedSignal;
struct EventState;
class InviteFriendsService;
class RewardService;
class Library;
class MainMechanicService;
class MultiplierViewDataHelper;
class ShopMultiplierService;
class UiOrchestrator;
struct WheelOfFortuneSettings;

/// Fills the side panel's badges from their features, and leads a tap on one to that feature's window.
class SidePanelController final : public WiredController<SidePanelViewData>, public IInitializable {
public:
    static constexpr const char* EventInvitePressed = "INVITE PRESSED";
    static constexpr const char* EventFbPressed = "FB PRESSED";
    static constexpr float BONUS_INFO_POPUP_TIME = 5;
    static constexpr double BONUS_INFO_POPUP_COOLDOWN_HOURS = 6;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SidePanel; }
    void Initialize() override;
    void OnUpdate() override;
    // TODO(playroom): FreezeBoardGameBadge; CanAutomate and Automate press the board game's badge from a Spinner share
    // of 0.99, with rolls, while that event is active and not locked

    void UpdateAllStates();
    void UpdateTournamentBadge();
    void UpdateRealtimeTournamentBadges();
    /// False while no realtime tournament shows its badge.
    bool GetRealtimeTournamentState(RealtimeTournamentBadgeViewData& data);
    bool GetEndedRealtimeTournamentState(EndedTournamentBadgeViewData& data);
    /// False while no classic tournament shows its badge.
    bool GetTournamentState(TournamentBadgeViewData& data);
    const SidePanelViewData& HeaderState() const { return _headerState; }
    /// The same, with every event badge's progress starting afresh.
    void ReinitializeEventProgress();

    /// `fill` writes the badge's data, and answers whether it shows.
    template <class TViewData, class Getter>
    static void SetStateData(const BadgeSlot<TViewData>& slot, Getter fill) {
        slot->Disabled = !fill(slot->ViewData);
        slot->Dirtied.Invoke();
    }

    /// Set by a super attack's or super raid's window as it closes; the next fill of their badge clears it.
    bool AnimateClosedBadge = false;

    // The badges of the timed events.

    /// The seven badges of the running events, the first of them the event that shows its progress.
    void SetEventDatas();
    /// The travel events of the building section.
    void SetBuildSectionEventDatas();
    void SetBuildSectionTieredEventDatas();
    /// True when the event's badge is to show.
    bool GetEventData(const std::shared_ptr<EventState>& activeEvent, EventBadgeViewData& viewData);
    /// False for an index beyond the slots.
    bool SetEventState(int index, const std::shared_ptr<EventState>& state);
    bool SetBuildingEventState(int index, const std::shared_ptr<EventState>& state);
    bool SetTieredBuildingEventState(int index, const std::shared_ptr<EventState>& state);
    /// The first slot that shows the type, or -1.
    bool GetEventIndex(TlEventType type, int& index) const;
    bool GetBuildEventIndex(TlEventType type, int& index) const;
    bool GetTieredBuildEventIndex(TlEventType type, int& index) const;
    bool GetEventState(int index, std::shared_ptr<ViewDataWrapper<EventBadgeViewData>>& wrapper) const;
    /// Fills again every slot that shows the type; true when one of the seven was.
    bool UpdateEventBadge(TlEventType type);
    void OpenEventPopup(TlEventType type);

private:
    void OnEventProgressed(const EventProgressedSignal& signal);
    void OnTravelEventMassProgression(const TravelEventMassProgressedSignal& signal);
    void OnEventBadgeClicked(const EventBadgeViewData& data);
    void OnEventBadgeClicked(const EventViewData& data);
    void OnProgressAnimationDone(const EventBadgeProgressViewData& data);
    void OnReanimateProgress(const EventBadgeProgressViewData& data);
    void OnEventChanged();
    void UpdateSocialEventBadge();
    bool GetSocialEventHeader(EventBadgeViewData& data);
    void UpdatePiggyBankBadge();
    /// The badge of the coupon or the purchase event, while its multiplier applies.
    bool GetStoreEventHeader(TlEventType type, EventViewData& data);
    bool GetPiggyBankEventHeader(PiggyBankBadgeViewData& data);
    void OnPiggyBankBadgePressed();
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void UpdatePlayroomBadges();
    bool GetTreeOfLifeBadgeState(PlayroomBadgeViewData&) const { return false; }
    bool GetStarWheelBadgeState(PlayroomBadgeViewData&) const { return false; }
    void OnPlayroomBadgePressed(const PlayroomBadgeViewData& data);
    bool FillSlot(const BadgeSlot<EventBadgeViewData>& slot, const std::shared_ptr<EventState>& state);
    template <size_t N>
    void FillSlots(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                   const std::vector<std::shared_ptr<EventState>>& states);
    /// Refills the type's slot in place, unless the event has reached its last stage; false when it did not.
    template <size_t N>
    bool RefillInPlace(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                       const std::shared_ptr<EventState>& state, bool dontAnimateSpinner = false);
    void RemoveSpecialBadges(std::vector<std::shared_ptr<EventState>>& states) const;

    void OnWindowBound() override;
    void OnTournamentBadgePressed(const TournamentBadgeViewData& data);
    void OnRealtimeTournamentBadgePressed(const RealtimeTournamentBadgeViewData& data);
    void OnEndedRealtimeTournamentBadgePressed(const EndedTournamentBadgeViewData& data);
    void OnAnimateTournamentBonusBar(const struct AnimateTournamentBonusBarSignal& signal);
    void OnAnimateRealtimeTournamentBonusBarNew();
    void OnAnimateTournamentBonusBarNew();
    void OnTournamentBonusBarAnimationDoneNew(bool realtime);
    void OnAnimateTournamentRank();
    void OnAnimateRealtimeTournamentRank();
    /// Whether a tournament badge may show its bonus bubble now; showing it starts its 5 s and the 6 h pause, which
    /// both badges share.
    bool TakeBonusInfoTurn(bool unlocked, bool realtime);
    /// Whether the badge shows its bonus bubble: a turn taken now, or its own turn still running.
    bool ShowsBonusInfo(bool unlocked, bool realtime);
    static std::vector<EventPanelRewardViewData> GetRewardViews(const std::vector<PlayerCurrency>& rewards);
    std::string BonusInfoSubTitle(TournamentThemeType theme) const;
    /// The next tier's goal and rewards, while the bubble's popup-history entry lets it show.
    RealtimeTournamentTierInfoNotificationViewData GetTierInfoBubble(const RealtimeTournamentData& tournament);
    void OnTierInfoBubbleClosed(const RealtimeTournamentTierInfoNotificationViewData& bubble);
    void OnAfterSpinCheckDone();
    void HandOver(OffenseType offense, TournamentActionType type, bool begins);
    void UpdateBonusInfoTimer();
    void UpdateFbButton();
    void UpdateSocialButtons();
    /// The lives that the next invitation pays, from the second time the player ran out of spins.
    bool GetInviteHeader(InviteFriendsBadgeViewData& data) const;
    bool GetFbHeader(SimpleUiButtonViewData& data) const;
    void OpenInvite();
    bool GetHeaderStateMultiplierData(ShopMultiplierViewData& data) const;
    bool InBoardGameGroup() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<class AdController> _adController;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<class IFacebookLogin> _network;
    Inject<InviteFriendsService> _invites;
    Inject<RewardService> _rewards;
    Inject<ShopMultiplierService> _multipliers;
    Inject<WheelOfFortuneSettings> _wheelSettings;
    Inject<MultiplierViewDataHelper> _multiplierHelper;
    Inject<EventService> _eventService;
    Inject<class PiggyBankService> _piggyBank;
    Inject<class ShopController> _shop;
    Inject<EventRewardController> _rewardController;
    Inject<EventSettings> _eventSettings;
    Inject<InteractionMutex> _interactionMutex;
    Inject<PopupHistoryService> _popupHistory;
    Inject<SocialService> _socialService;
    Inject<AlertController> _alerts;
    Inject<ProfileDataService> _profiles;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<TolServiceSettings> _tolSettings;
    Inject<class TournamentService> _tournaments;
    Inject<class RealtimeTournamentService> _realtimeTournaments;
    Inject<struct RealtimeTournamentSettings> _realtimeTournamentSettings;
    Inject<struct TournamentSettings> _tournamentSettings;
    Inject<struct TournamentIncreaseAnimation> _increaseAnimation;
    Inject<class InfoMsngrService> _infoMsngr;
    Inject<class EventQueue> _eventQueue;

    SidePanelViewData _headerState;
    /// The realtime points have been reported once since the start.
    bool _onceForRTT = false;
    OfferBadges _offerBadges;
    bool _reinitializeProgress = false;
    /// Empty while no tournament shows its bonus bubble.
    std::optional<float> _timeLeftForBonusPopup;
    /// Which badge's bubble the running five seconds belong to.
    bool _bonusInfoRealtime = false;
    bool _initialized = false;
};
