/*
 * Enters the social popups into the PopupChain once, at Initialize. An entry gives a stage, a
 * number and a callback that tries to show its popup and returns a bool; nothing is shown while
 * registering. Most callbacks pass straight to the controller or service concerned, while
 * TrySocialEvent decides here from the stored event data and the server's time.
 */
#include "social/popups/SocialPopups.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "shell/popups/PopupChain.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/info/SocialInfoController.h"
#include "social/friends/invites/InvitesAcceptedBonusController.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/login/FacebookLoginBonusController.h"
#include "social/friends/social/SocialService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/invites/TeamsSocialInfoController.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/windows/UiOrchestrator.h"

class SocialEventController;
class SocialEventInfoController;

REGISTER_SERVICE(SocialPopups);

void SocialPopups::Initialize() {
    _chain->Add({"gifts", PopupStage::News, 30, [this] { return _gifts->ShowGifts(); }});
    _chain->Add({"team tournament", PopupStage::News, 50, [this] { return _teamTournament->TryShowTeamTournament(); }});
    _chain->Add({"login bonus", PopupStage::Bonuses, 10, [this] { return _loginBonus->ShowBonus(); }});
    _chain->Add({"invites accepted", PopupStage::Bonuses, 20,
                 [this] { return _invitesAcceptedBonus->ShowInvitesAcceptedBonus(); }});
    _chain->Add({"social info", PopupStage::Bonuses, 60, [this] { return _socialInfo->ShowSocial(); }});
    _chain->Add({"social event", PopupStage::Bonuses, 70, [this] { return TrySocialEvent(); }});
    _chain->Add(
        {"team event rewards", PopupStage::Bonuses, 90, [this] { return _teamEvents->TryCheckTeamEventRewards(); }});
    _chain->Add({"invites to other teams", PopupStage::Announcements, 30,
                 [this] { return _teamsSocialInfo->TryShowInvitesToOtherTeams(); }});
    _chain->Add({"invites to your team", PopupStage::Announcements, 40,
                 [this] { return _teamsSocialInfo->TryShowInvitesToYourTeam(); }});
    _chain->Add({"bot", PopupStage::Side, 10, [this] { return _socialInfo->ShowBot(); }});
    // Passed as a callback, so that the state is read when the gate is asked and not once at
    // startup.
    _chain->AddFriendListGate([this] { return _facebook->IsInitialized(); });
    AddResets();
}

// Pairs a window type with the clearing of that popup's own state. The social event has no entry:
// TrySocialEvent keeps no flag and works out its answer anew at each call.
void SocialPopups::AddResets() {
    _chain->AddReset({10, UiBlueprintType::FacebookLoginBonus, [this] { _loginBonus->Reset(); }});
    _chain->AddReset({20, UiBlueprintType::SocialInfo, [this] { _socialInfo->Reset(); }});
    _chain->AddReset({30, UiBlueprintType::InvitesAcceptedBonus, [this] { _invitesAcceptedBonus->HasShown = false; }});
    _chain->AddReset({40, UiBlueprintType::Gifts, [this] { _gifts->Reset(); }});
}

bool SocialPopups::TrySocialEvent() {
    const auto event = _library->Get<SocialEventData>();
    if (event->EventCompleteTime >= ServerTime::Now()) {
        // Claimed today: the whole date, as a claim on this day of an earlier month does not count.
        if (event->EventDailyClaimTime.Date() == ServerTime::Now().Date())
            return false;
        _orchestrator->Open<SocialEventInfoController>();
    } else {
        // Past the completion time, only a start later than that completion goes on. Completed on
        // day 3 and started on day 5, the friends are counted on day 6; started on day 2, nothing
        // opens.
        if (event->EventStartTime <= event->EventCompleteTime)
            return false;
        const int newFriends = _social->GetSocialEventNewFriendCount(event->EventStartTime);
        // Zero is tested by itself, because a FriendCount of 0 would otherwise let it through.
        // With a FriendCount of 3, two new friends open nothing and three open the popup.
        if (newFriends == 0 || newFriends < event->FriendCount)
            return false;
        _orchestrator->Open<SocialEventController>();
    }
    // Reached only when one of the two popups was opened.
    _signal->Fire<SocialEventUpdatedSignal>();
    return true;
}
