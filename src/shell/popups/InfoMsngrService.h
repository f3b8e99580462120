#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"

class AltRewardService;
class ChapterService;
class ConfigManifestService;
class IEventQueries;
class InvitesAcceptedBonusController;
class SocialInfoController;
class FameLevelUpController;
class Library;
class MainMechanicService;
class NewsletterController;
class ReturningRewardService;
class PopupOrchestrator;
class SignalBus;
class SocialService;
class SpecialOfferService;
class SpinBetService;
class UiOrchestrator;
enum class UiBlueprintType;
struct ApplicationPausingSignal;
struct GameSettingsSettings;

struct InfoMsngrServiceSettings {
    float ReshowPopupsAfterMinutes = 10;
};

/// At the pauses of play, brings up the first popup that has something to tell. Popups ask again when they close, so
/// the candidates come one after the other.
class InfoMsngrService final : public Owner, public IInitializable {
public:
    using Settings = InfoMsngrServiceSettings;

    void Initialize() override;
    /// True when a popup was opened, or the check has to wait.
    bool CheckAdditionalPopups();
    /// Lets the features show again what they have shown already, unless it is on screen.
    void ResetPopups();
    bool TryShowUnclaimedTaskBonusRewards();

    // The side panel shows the matching bubble, and clears the flag.
    bool CanShowAddonInfo = false;
    bool CanShowTournamentInfo = false;
    bool CanShowRealtimeTournamentInfo = false;
    std::optional<DateTime> LastPause;
    /// A friend's request for a puzzle piece, which the check offers to send; its `UserId` is empty once offered.
    std::shared_ptr<struct SharePuzzleTo> SharePuzzleData;

private:
    void Check();
    void OnPause(const ApplicationPausingSignal& signal);
    void OnFriendListUpdated();
    bool IsOnScreen(UiBlueprintType popup) const;

    // Each tries its candidates in their order, and answers true at the first that opens.
    bool TryMainChain();
    bool TryOffers();
    bool TryNews();
    bool TryBonuses();
    bool TrySocialEvent();
    bool TryUnclaimedRewards();
    bool TryAnnouncements();
    bool TrySideChain();

    Inject<Settings> _settings;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<ReturningRewardService> _returningRewardService;
    Inject<AltRewardService> _altRewardService;
    Inject<ChapterService> _chapterService;
    Inject<SpecialOfferService> _offers;
    Inject<NewsletterController> _newsletter;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<InvitesAcceptedBonusController> _invitesAcceptedBonus;
    Inject<SocialInfoController> _socialInfo;
    Inject<class TeamsSocialInfoController> _teamsSocialInfo;
    Inject<FameLevelUpController> _fameLevelUp;
    Inject<class GiftsController> _gifts;
    Inject<class TeamTournamentService> _teamTournament;
    Inject<class FacebookLoginBonusController> _loginBonus;
    Inject<class FacebookDataProvider> _facebook;
    Inject<SocialService> _social;
    Inject<SpinBetService> _bets;
    Inject<IEventQueries> _events;
    Inject<class TeamEventService> _teamEvents;
    Inject<class PiggyBankService> _piggyBank;
    Inject<class TournamentService> _tournaments;
    Inject<class RealtimeTournamentService> _realtimeTournaments;
    Inject<class ChestService> _chests;
    Inject<class NotificationRewardController> _notificationReward;
    Inject<class NotificationHandler> _notifications;

    bool _ignoreFirst = true;
    /// After a long absence, until the load that follows it has completed.
    bool _shouldCheckPopups = false;
    bool _specialOffersChecked = false;
    bool _villageRecentlyFinished = false;
};
