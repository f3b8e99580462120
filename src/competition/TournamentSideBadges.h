#pragma once

#include "competition/TournamentViews.h"
#include "competition/realtime/window/RealtimeTournamentBadgeView.h"
#include "competition/tournament/window/TournamentBadgeView.h"
#include "engine/di/Roles.h"
#include "shell/sidepanel/SideBadges.h"

#include <optional>

class EventQueue;
class InfoMsngrService;
class InteractionMutex;
class Library;
class MainMechanicService;
class PopupHistoryService;
class RealtimeTournamentService;
class SidePanelController;
class SignalBus;
class TournamentService;
class UiOrchestrator;
struct AnimateTournamentBonusBarSignal;
struct PlayerCurrency;
struct RealtimeTournamentData;
struct RealtimeTournamentSettings;
struct TournamentIncreaseAnimation;
struct TournamentSettings;

/// The classic tournament's badge, in the look of the first tournament that it shows: a coin tournament's or the
/// classic one. It keeps that object for the tournaments that follow.
class TournamentSpawnableView final : public BaseSpawnableRefreshableView<TournamentBadgeViewData> {
public:
    using BaseSpawnableRefreshableView::BaseSpawnableRefreshableView;

    /// The badge's template for a kind of tournament; there is one for every kind.
    static bool GetBlueprintPath(TournamentType type, std::string& path) {
        path = type == TournamentType::Coin ? "Blueprints/Windows/SidePanels/TournamentCoin"
                                            : "Blueprints/Windows/SidePanels/TournamentBadge";
        return true;
    }

private:
    Template GetResource(const TournamentBadgeViewData& badge) override {
        std::string path;
        return GetBlueprintPath(badge.TournamentType, path) ? LoadTemplate(path) : Template{};
    }
};

/// The side panel's tournament badges: the classic tournament's, the realtime tournament's and that of a realtime
/// tournament that has ended. Both running kinds share the bonus bubble, one at a time.
class TournamentSideBadges final : public Owner, public IInitializable {
public:
    static constexpr float BONUS_INFO_POPUP_TIME = 5;
    static constexpr double BONUS_INFO_POPUP_COOLDOWN_HOURS = 6;

    void Initialize() override;

    const BadgeSlot<TournamentBadgeViewData>& TournamentData() const { return _tournament; }
    const BadgeSlot<RealtimeTournamentBadgeViewData>& RealTimeTournamentData() const { return _realtime; }
    const BadgeSlot<EndedTournamentBadgeViewData>& EndedRealTimeTournamentData() const { return _ended; }

    void UpdateTournamentBadge();
    void UpdateRealtimeTournamentBadges();
    /// False while no realtime tournament shows its badge.
    bool GetRealtimeTournamentState(RealtimeTournamentBadgeViewData& data);
    bool GetEndedRealtimeTournamentState(EndedTournamentBadgeViewData& data);
    /// False while no classic tournament shows its badge.
    bool GetTournamentState(TournamentBadgeViewData& data);

private:
    void Bind(UIEventDispatcher& events);
    void OnTournamentBadgePressed(const TournamentBadgeViewData& data);
    void OnRealtimeTournamentBadgePressed(const RealtimeTournamentBadgeViewData& data);
    void OnEndedRealtimeTournamentBadgePressed(const EndedTournamentBadgeViewData& data);
    void OnAnimateTournamentBonusBar(const AnimateTournamentBonusBarSignal& signal);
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
    void UpdateBonusInfoTimer();
    bool InBoardGameGroup() const;

    Inject<SideBadges> _badges;
    Inject<SidePanelController> _panel;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<InteractionMutex> _interactionMutex;
    Inject<PopupHistoryService> _popupHistory;
    Inject<TournamentService> _tournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
    Inject<RealtimeTournamentSettings> _realtimeTournamentSettings;
    Inject<TournamentSettings> _tournamentSettings;
    Inject<TournamentIncreaseAnimation> _increaseAnimation;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<EventQueue> _eventQueue;

    BadgeSlot<TournamentBadgeViewData> _tournament;
    BadgeSlot<RealtimeTournamentBadgeViewData> _realtime;
    BadgeSlot<EndedTournamentBadgeViewData> _ended;
    /// The realtime points have been reported once since the start.
    bool _onceForRTT = false;
    /// Empty while no tournament shows its bonus bubble.
    std::optional<float> _timeLeftForBonusPopup;
    /// Which badge's bubble the running five seconds belong to.
    bool _bonusInfoRealtime = false;
};
