/*
 * Fills the team side of the tab, namely the leader panel, the strip of faces and the ranked
 * member list, and opens the windows its buttons lead to. The figures come from the event progress
 * and the team cache, but the player's own points are taken from the local bingo cache. While the
 * progress names no contributors, the leader panel shows as loading and a delayed retry draws it
 * again. Several of the buttons do nothing while the interaction mutex is locked.
 */
#include "social/teams/bingo/BingoEventController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "data/records/UserData.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "events/info/IEventShop.h"
#include "platform/browser/IBrowser.h"
#include "social/friends/invites/InviteFriendsSearchController.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventInfoController.h"
#include "social/teams/bingo/BingoLeaderboarController.h"
#include "social/teams/myteam/MyTeamInfoController.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// The leader, the members and the buttons that lead elsewhere.

void BingoEventController::SetLeaderState() {
    const BingoEventProgressData* progress = _bingo->Progress();
    // Without progress data the panel is loading however many retries were made. With data but no
    // contributors it is loading at 3 retries and gives up at 4, showing whatever leader the
    // service returns.
    const bool loading = progress ? progress->Contributors.empty() && _trysForLeader < 4 : true;
    const BingoEventService::LeaderData leader = _bingo->GetLeader();
    const auto cache = _bingo->Cache();
    const int64_t mine = cache ? cache->MyEventPoints : 0;
    auto& panel = *_state.LeaderData;
    panel.LeaderName = leader.User ? leader.User->GetName() : "";
    // When the player leads, the cached points are shown, so this line and MyProgress below cannot
    // disagree.
    panel.LeaderProgress = Format("{0} ", leader.Me ? mine : leader.Points) + Localize("BingoItems");
    panel.MyProgress = Localize("BingoYouveCalled", mine);
    panel.Me = leader.Me;
    panel.Loading = loading;
    // An empty frame stands in for a missing leader, because the next line writes through the
    // pointer.
    panel.LeaderFrame = leader.User ? _userFrames->Of(leader.User) : std::make_shared<UserFrameViewData>();
    panel.LeaderFrame->DontClearOnDisable = true;
    panel.Dirtied.Invoke();
    SetState(_state);
    if (loading && !_leaderRetry.IsRunning())
        _leaderRetry = RetryLeader();
}

Async<> BingoEventController::RetryLeader() {
    co_await Delay(1);
    // Raised before the redraw, so that SetLeaderState judges loading by the new number.
    ++_trysForLeader;
    SetLeaderState();
}

void BingoEventController::OpenLeaderInfo() {
    if (_mutex->IsLocked())
        return;
    if (const auto leader = _bingo->GetLeader(); leader.User)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{leader.User});
}

// Chooses the teammates whose faces appear in the strip, leaving out the player. Without a team or
// its member list the strip stays as it was.
void BingoEventController::SetMemberStates() {
    const auto team = _teams->GetMyTeamCache();
    if (!team || !team->Members)
        return;
    auto& strip = _state.MembersData->MembersData;
    const size_t members = team->Members->size();
    // A team above the limit gets a fresh random choice on each call. A smaller one keeps its
    // strip while the sizes match, and then only the Play flags are cleared.
    if (members > MaxMemberParticles || strip.size() != members) {
        strip.clear();
        const auto me = _library->Get<MeUserData>();
        std::vector<std::shared_ptr<UserData>> others;
        for (const TeamMemberData& member : *team->Members)
            if (member.UserData && (!me || member.UserData->UserId() != me->UserId()))
                others.push_back(member.UserData);
        // Eight teammates give 5 faces and two give 2. The lower bound makes 0 into 1, so the loop
        // also has to test for an empty list.
        const int count = std::clamp(static_cast<int>(others.size()), 1, MaxMemberParticles);
        for (int i = 0; i < count && !others.empty(); ++i) {
            const auto pick = others.begin() + _listRandom->Next(static_cast<int>(others.size()));
            strip.push_back({false, false, "", (*pick)->UserId(), *pick});
            // Removing the chosen teammate keeps a face from being drawn twice. It must come after
            // the entry is stored, as erasing invalidates the iterator.
            others.erase(pick);
        }
    } else {
        for (auto& face : strip)
            face.Play = false;
    }
    _state.MembersData->UpdateState.Invoke();
}

// Ranks the contributors by points and turns them into entries. Without progress data the list
// already shown is kept.
void BingoEventController::SetMemberInfoList() {
    const BingoEventProgressData* progress = _bingo->Progress();
    if (!progress)
        return;
    auto& list = *_state.MemberInfoData;
    list.Disabled = !_teams->HasTeam();
    list.Entries.clear();
    const auto me = _library->Get<MeUserData>();
    const std::string myId = me ? me->UserId() : "";
    const auto cache = _bingo->Cache();
    std::vector<std::pair<std::string, int64_t>> ranked;
    // The player's points in the progress data are replaced by the cached ones before sorting, so
    // the rank follows the same number as the leader panel.
    for (const auto& [id, points] : progress->Contributors)
        ranked.emplace_back(id, id == myId && cache ? cache->MyEventPoints : points);
    // A player whom the progress does not list yet is added, so that they find themselves in the
    // ranking.
    if (cache && std::ranges::find(ranked, myId, &std::pair<std::string, int64_t>::first) == ranked.end())
        ranked.emplace_back(myId, cache->MyEventPoints);
    // Highest first, and equal points keep their earlier order: 5, 9, 5 becomes 9 and then the two
    // fives as they stood.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<std::string, int64_t>::second);
    for (const auto& [id, points] : ranked) {
        const bool own = id == myId;
        const auto user = own ? std::shared_ptr<UserData>(me) : _teams->GetUserDataById(id, true);
        // A contributor whose user data cannot be found is logged and left out, and the rest are
        // still listed.
        if (!user) {
            Log::Error("user not found {0}", id);
            continue;
        }
        BingoSmallMemberEntryViewData entry;
        entry.UserData = _userFrames->Of(user);
        entry.UserData->DontClearOnDisable = own;
        entry.IsOnline = own || _teams->IsUserOnline(id);
        // The player's own collections also come from the cache, so a set just completed need not
        // wait for the user data to catch up.
        entry.NumCollections = own && cache ? cache->CompletedCollections : user->BingoCollections;
        list.Entries.push_back(std::move(entry));
    }
    list.Dirtied.Invoke();
}

void BingoEventController::OpenMemberInfo(const BingoSmallMemberEntryViewData& entry) {
    _orchestrator->Open<UserInfoController>(entry);
}

void BingoEventController::OpenInfo(int page) {
    if (!_mutex->IsLocked())
        _orchestrator->Open<BingoEventInfoController>(page);
}

void BingoEventController::GoToShop() {
    if (_mutex->IsLocked())
        return;
    _orchestrator->GoToSection(0, SectionChangeType::Click, UiBlueprintType::None);
    // Once now, and once the section has moved, so that the page built for it keeps the offers in view.
    _shop->FocusOnSpecialOffers();
    _async->DelayToNextFrame(this, [this] { _shop->FocusOnSpecialOffers(); });
}

void BingoEventController::GoToTeamMembers() {
    _teamsController->SwitchTab(TeamsTabType::MyTeam, false, false);
}

void BingoEventController::OpenLeaderboard() {
    if (!_mutex->IsLocked())
        _orchestrator->Open<BingoLeaderboarController>();
}

void BingoEventController::OpenMyTeamInfo() {
    _orchestrator->Open<MyTeamInfoController>(_teams->GetMyTeamCache());
}

void BingoEventController::OpenFindFriends() {
    _orchestrator->Open<InviteFriendsSearchController>();
}

void BingoEventController::UpdateGame() {
    _browser->OpenURL(_settings->StoreAddress);
}
