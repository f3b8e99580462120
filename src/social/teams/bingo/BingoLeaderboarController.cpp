/*
 * Builds the team's bingo ranking and keeps the player's own row in view. On opening, the
 * controller turns the team's members into rows, sorts and numbers them, copies the player's row
 * into the pinned one and hands the whole state to the window. From then on each update only moves
 * or hides the pinned row, depending on what the list reports as visible. Tapping a row sends its
 * data back to the controller, which opens that member's profile.
 */
#include "social/teams/bingo/BingoLeaderboarController.h"

#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "engine/di/Service.h"
#include "engine/ui/Label.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventService.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(BingoLeaderboarController);
REGISTER_COMPONENT(BingoLeaderboardEntryView);
REGISTER_COMPONENT(BingoLeaderboardEntryGroup);
REGISTER_COMPONENT(BingoLeaderboardWindow);
REGISTER_WINDOW_KIND(BingoLeaderboard, {.SubPopup = true});

void BingoLeaderboardEntryView::OnCreated() {
    // State is read at the moment of the click, not when the handler is added, so a pooled view
    // that has been given another row sends the row it shows now.
    _info->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, OpenUserInfo, State); });
}

void BingoLeaderboardEntryView::Render() {
    _name->SetText(State->UserName);
    _frame->SetState(State->UserFrameData);
    _calls->SetText(NumberExtensions::PrettyString(State->NumCalls));
    _completions->SetText(NumberExtensions::PrettyString(State->NumCompletions));
    _position->SetText(std::to_string(State->Position));
    _mine->SetActive(State->Me);
}

const DescendingComparer& DescendingComparer::Instance() {
    static const DescendingComparer instance;
    return instance;
}

// A strict order for the sort: the same row twice gives 0, and a null row comes before a real one.
// Rows with 120, 80 and 80 calls, the last being the player's, end up as 120, the player's 80, the
// other 80.
int DescendingComparer::Compare(const BingoLeaderboardEntryViewData* x, const BingoLeaderboardEntryViewData* y) const {
    if (x == y)
        return 0;
    if (!x || !y)
        return x ? 1 : -1;
    if (x->NumCalls != y->NumCalls)
        return x->NumCalls > y->NumCalls ? -1 : 1;
    if (x->Me != y->Me)
        return x->Me ? -1 : 1;
    return 0;
}

bool BingoLeaderboardWindow::IsUserVisible(const std::shared_ptr<BingoLeaderboardEntryViewData>& row) const {
    return _entryGroup->IsStateVisible(row);
}

std::shared_ptr<BingoLeaderboardEntryViewData> BingoLeaderboardWindow::FirstVisible(bool fromBottom) const {
    return _entryGroup->FirstVisibleItem(fromBottom);
}

void BingoLeaderboardWindow::SetState(const ViewData& state) {
    _entryGroup->SetState(state.EntryData);
    // Each new state scrolls the list back to the top. That suits opening; changes made while the
    // player scrolls should go through the shared sticky data instead.
    _entryGroup->SetOffset(0);
    _stickyUserEntry->SetState(state.StickyUserData);
    _stickRect->SetState(state.StickyRectData);
}

void BingoLeaderboarController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    On<std::shared_ptr<BingoLeaderboardEntryViewData>>(
        BingoLeaderboardEntryView::OpenUserInfo, [this](const auto& row) {
            // Both the row and its user may be null, in which case the tap does nothing.
            if (row && row->User)
                _orchestrator->Open<UserInfoController>(UserDataOfAStranger{row->User});
        });
}

// The order matters. SetEntries finds the player's row, SetStickyUser copies it, SetState gives
// the rows to the list, and only then can the list be asked which of them are visible.
void BingoLeaderboarController::OnOpen() {
    SetEntries();
    SetStickyUser();
    SetState(_state);
    UpdateStickyUserPosition();
}

void BingoLeaderboarController::SetEntries() {
    _state.EntryData.clear();
    // Reset together with the rows, or the pinned row would still point at a row of the previous
    // opening. Without a running bingo or a team the method ends here with an empty list and
    // nothing to pin.
    _stickyData = nullptr;
    const BingoEventProgressData* progress = _bingo->Progress();
    const auto team = _teams->GetMyTeamCache();
    if (!progress || !team || !team->Members)
        return;
    const auto cache = _bingo->Cache();
    const auto me = _library->Get<MeUserData>();
    for (const TeamMemberData& member : *team->Members) {
        if (!member.UserData)
            continue;
        auto row = std::make_shared<BingoLeaderboardEntryViewData>();
        const bool own = me && member.UserData->UserId() == me->UserId();
        // For the player's own row the local profile object replaces the team's copy of that
        // member.
        const std::shared_ptr<UserData> user = own ? std::shared_ptr<UserData>(me) : member.UserData;
        row->User = user;
        row->UserId = user->UserId();
        row->UserName = user->GetName();
        row->Me = own;
        // The player's figures come from the saved bingo cache; the other members' come from the
        // event's contributors and from their user data. The two sources can differ for a while,
        // so don't expect the player's row to match the contributors.
        if (own) {
            row->NumCalls = cache ? static_cast<int>(cache->MyEventPoints) : 0;
            row->NumCompletions = cache ? cache->CompletedCollections : 0;
            _stickyData = row;
        } else {
            // A member who has not contributed has no entry and is listed with 0 calls rather than
            // left out.
            const auto calls = progress->Contributors.find(row->UserId);
            row->NumCalls = calls == progress->Contributors.end() ? 0 : calls->second;
            row->NumCompletions = static_cast<int>(member.UserData->BingoCollections);
        }
        row->UserFrameData = _userFrames->Of(user);
        row->UserFrameData->DontClearOnDisable = true;
        _state.EntryData.push_back(std::move(row));
    }
    // The stable sort leaves members with equal calls in the team's own order, so ties don't
    // shuffle between openings.
    std::ranges::stable_sort(_state.EntryData, [](const auto& x, const auto& y) {
        return DescendingComparer::Instance().Compare(x.get(), y.get()) < 0;
    });
    // Positions are given after sorting and count from 1 without shared places: two members with
    // 80 calls each still get, say, 2 and 3.
    for (size_t i = 0; i < _state.EntryData.size(); ++i)
        _state.EntryData[i]->Position = static_cast<int>(i) + 1;
}

void BingoLeaderboarController::SetStickyUser() {
    if (!_stickyData)
        return;
    // Fills the existing object instead of replacing it. User is copied as well because the pinned
    // row is tapped through the same handler as the list rows.
    auto& sticky = *_state.StickyUserData;
    sticky.UserId = _stickyData->UserId;
    sticky.UserName = _stickyData->UserName;
    sticky.User = _stickyData->User;
    sticky.Me = _stickyData->Me;
    sticky.NumCalls = _stickyData->NumCalls;
    sticky.NumCompletions = _stickyData->NumCompletions;
    sticky.UserFrameData = _stickyData->UserFrameData;
    sticky.SetShown(true);
}

void BingoLeaderboarController::UpdateStickyUserPosition() {
    auto& sticky = *_state.StickyRectData;
    auto* window = Window ? dynamic_cast<BingoLeaderboardWindow*>(Window.Get()) : nullptr;
    // Visibility is asked for the list's own row, not for the pinned copy, which the list doesn't
    // contain. The Disabled test avoids hiding an already hidden strip on every update.
    if (!window || !_stickyData || window->IsUserVisible(_stickyData)) {
        if (!sticky.Disabled)
            sticky.SetShown(false);
        return;
    }
    const auto first = window->FirstVisible(false);
    const int position = first ? first->Position : 0;
    // Compares the first visible row with the player's. If the list starts at position 4 and the
    // player is 12th, the row lies below and sticks to the bottom; if it starts at 7 and the
    // player is 2nd, it sticks to the top. With no visible row the position counts as 0, which
    // gives the bottom.
    sticky.StickTo = position < _stickyData->Position ? StickyViewData::Edge::Bottom : StickyViewData::Edge::Top;
    sticky.SetShown(true);
}
