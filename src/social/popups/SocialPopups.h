#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class FacebookDataProvider;
class FacebookLoginBonusController;
class GiftsController;
class InvitesAcceptedBonusController;
class Library;
class PopupChain;
class SignalBus;
class SocialInfoController;
class SocialService;
class TeamEventService;
class TeamTournamentService;
class TeamsSocialInfoController;
class UiOrchestrator;

/// The friends' and the teams' popups at the pauses of play: gifts, bonuses, the social event, the team's events and
/// the invitations. A friend list that comes after a pause brings them again only once the network's player is known.
class SocialPopups final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    void AddResets();
    bool TrySocialEvent();

    Inject<PopupChain> _chain;
    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<GiftsController> _gifts;
    Inject<TeamTournamentService> _teamTournament;
    Inject<FacebookLoginBonusController> _loginBonus;
    Inject<FacebookDataProvider> _facebook;
    Inject<InvitesAcceptedBonusController> _invitesAcceptedBonus;
    Inject<SocialInfoController> _socialInfo;
    Inject<SocialService> _social;
    Inject<TeamEventService> _teamEvents;
    Inject<TeamsSocialInfoController> _teamsSocialInfo;
};
