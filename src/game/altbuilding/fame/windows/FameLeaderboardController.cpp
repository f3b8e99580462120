/*
 * Builds the fame list from the service's rows and the player's own data, and keeps the player's
 * row in sight. Each opening, and each new top list while the window is open, rebuilds the entries
 * and sends them to the window. The player's entry is also remembered and copied into a pinned
 * row, which appears at the top or bottom edge while the real one is scrolled out of view.
 */
#include "game/altbuilding/fame/windows/FameLeaderboardController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/fame/FameService.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/edit/TeamBadgeLoader.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(FameLeaderboardController);
REGISTER_WINDOW_KIND(FameLeaderboard, {.PopupRank = 117});
REGISTER_COMPONENT(FameLeaderboardEntry);
REGISTER_COMPONENT(FameLeaderboardGroupView);
REGISTER_COMPONENT(FameLeaderboardWindow);

// Counts characters, not bytes: 11 are shown whole, while a name of 12 becomes its first 11 and
// two dots.
std::string FameLeaderboardEntry::ShownName(const UserData* user) {
    if (!user)
        return {};
    constexpr size_t Longest = 11;
    const std::string name = user->GetName();
    return Utf8::Length(name) > Longest ? std::string(Utf8::Prefix(name, Longest)) + ".." : name;
}

void FameLeaderboardEntry::SetState(const std::shared_ptr<FameLeaderboardEntryViewData>& state) {
    ObjectUIView::SetState(state);
    if (state && state->UserFrameData)
        _frame->SetState(state->UserFrameData);
}

void FameLeaderboardEntry::CleanUp() {
    _frame->Clean();
}

void FameLeaderboardEntry::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _divider->SetActive(State->DividerMode);
    _row->SetActive(!State->DividerMode);
    // A divider has no player data, so the parts of the hidden row keep what they had.
    if (State->DividerMode)
        return;
    SetMedal(State->Position);
    SetPodiumVisuals(State->Position);
    _active->SetActive(State->Me);
    _position->SetText(NumberExtensions::PrettyString(State->Position));
    _title->SetText(State->FameTitle);
    _amount->SetText(NumberExtensions::PrettyString(State->FameAmount));
    if (const auto icon = _sprites->GetOrLoadSync(State->FameIcon))
        _icon->SetSprite(icon->Sprite);
    // Names are text chosen by players, so tags are turned off before the text is set and show as
    // plain characters.
    _name->SetTagsEnabled(false);
    _name->SetText(ShownName(State->UserFrameData ? State->UserFrameData->User.get() : nullptr));
    _team->SetActive(State->TeamId >= 1);
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(State->TeamName);
    if (SpritePtr badge; State->TeamId >= 1 && _teamBadges->GetSpriteFromID(State->TeamBadgeId, badge))
        _teamBadge->SetSprite(badge);
}

// Ranks 1 to 3 swap the number for a medal, rank 1 taking index 0; other values, 0 included, show
// the number.
void FameLeaderboardEntry::SetMedal(int position) {
    static constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    const bool shown = position >= 1 && position <= 3;
    _medal->Object().SetActive(shown);
    _position->Object().SetActive(!shown);
    if (shown)
        if (const auto sprite = _sprites->GetOrLoadSync({"friends", Medals[position - 1]}))
            _medal->SetSprite(sprite->Sprite);
}

void FameLeaderboardEntry::SetPodiumVisuals(int position) {
    static constexpr const char* Plates[] = {"kit/plate_gold", "kit/plate_white", "kit/plate"};
    // Rank 2 gets the second plate; the range check keeps other ranks from indexing past the
    // array.
    _background->SetSpriteNamed(position >= 1 && position <= 3 ? Plates[position - 1] : "kit/plate_lilac");
}

void FameLeaderboardGroupView::CleanUp() {
    for (const auto& view : Views())
        if (auto* entry = dynamic_cast<FameLeaderboardEntry*>(view.Get()))
            entry->CleanUp();
}

void FameLeaderboardWindow::SetState(const ViewData& state) {
    _list->SetState(state.DataEntries);
    // The focus is an index into the entries just set, so the list has to have them first.
    _list->SetPosition(state.FocusAt);
    _sticky->SetState(state.StickyUserData);
    _stickyRect->SetState(state.StickyRectData);
    // One entry or none counts as still loading.
    _loading->SetActive(state.DataEntries.size() <= 1);
}

bool FameLeaderboardWindow::IsUserVisible(const std::shared_ptr<FameLeaderboardEntryViewData>& entry) const {
    return _list->IsStateVisible(entry);
}

std::shared_ptr<FameLeaderboardEntryViewData> FameLeaderboardWindow::FirstVisible(bool fromBottom) const {
    return _list->FirstVisibleItem(fromBottom);
}

void FameLeaderboardWindow::Close() {
    WiredWindow::Close();
    _list->CleanUp();
}

void FameLeaderboardController::OnWindowBound() {
    On("CLOSE", &FameLeaderboardController::ClosePopup);
    _signal->Subscribe<FameLeaderboardChanged>(this, [this] {
        if (IsOpen())
            OnOpen();
    });
}

void FameLeaderboardController::OnOpen() {
    // Rebuild moves the focus only when it finds the player's row, so the value from last time is
    // reset here.
    _state.FocusAt = 0;
    Rebuild();
    if (_stickyData) {
        FameLeaderboardEntryViewData& sticky = *_state.StickyUserData;
        // A frame's record drives one view, so the pinned copy has its own.
        sticky.UserFrameData = _frames->Of(_stickyData->UserFrameData->User);
        sticky.UserFrameData->DontClearOnDisable = true;
        sticky.Position = _stickyData->Position;
        sticky.Me = _stickyData->Me;
        sticky.TeamId = _stickyData->TeamId;
        sticky.TeamName = _stickyData->TeamName;
        sticky.TeamBadgeId = _stickyData->TeamBadgeId;
        sticky.FameTitle = _stickyData->FameTitle;
        sticky.FameAmount = _stickyData->FameAmount;
        sticky.FameIcon = _stickyData->FameIcon;
        sticky.Disabled = false;
    }
    PlaceSticky();
    SetState(_state);
}

void FameLeaderboardController::Rebuild() {
    _state.DataEntries.clear();
    _stickyData.reset();
    const std::vector<FameOpponent>& rows = _fame->GetFameLeaderboardData();
    int64_t serverOwn = 0;
    // The player's amount has to be known before the first entry is built, as the difference goes
    // into each player's row.
    for (const FameOpponent& row : rows)
        if (row.Myself == 1)
            serverOwn = row.Fame;
    // The wallet may differ from what the host last heard. With 900 on the host and 1000 in the
    // wallet the difference is 100: the player's row shows 1000, and a row of 950 shows 1050.
    // Order and gaps stay, except where a negative difference is cut off at 0.
    const int64_t difference = _wallet->GetCount(CurrencyType::Fame) - serverOwn;
    const auto me = _library->Get<MeUserData>();
    for (const FameOpponent& row : rows) {
        auto entry = std::make_shared<FameLeaderboardEntryViewData>();
        if (row.Divider) {
            entry->DividerMode = true;
            _state.DataEntries.push_back(entry);
            continue;
        }
        entry->FameAmount = std::max<int64_t>(0, row.Fame + difference);
        // Title and icon follow from the adjusted amount, so they agree with the number beside
        // them.
        const auto level = _fame->GetFameData(entry->FameAmount);
        entry->FameTitle = FameService::GetFameBadgeTitle(level.get());
        entry->FameIcon = level ? _fame->GetFameBadgeIcon(level.get()) : SpriteSheetAddress::Empty();
        entry->Position = row.Pos;
        entry->UserId = row.UserId;
        entry->FbId = row.FbId;
        entry->TeamId = row.TeamId;
        entry->TeamName = row.TeamName;
        entry->TeamBadgeId = row.TeamBadgeId;
        auto user = std::make_shared<UserData>(row.UserId, row.Name, row.FbId, row.VipExperience);
        user->AvatarBadgeId = row.AvatarBadgeId;
        entry->UserFrameData = _frames->Of(user);
        // On the player's own row the local profile replaces the user and team that the host sent,
        // with VIP experience taken from the wallet before the frame is made. The rank remains the
        // host's.
        if (row.Myself == 1 && me) {
            entry->Me = true;
            me->VipExperience = _wallet->GetCount(CurrencyType::VipExperience);
            entry->UserFrameData = _frames->Of(me);
            entry->UserFrameData->DontClearOnDisable = true;
            entry->TeamId = me->TeamId;
            entry->TeamName = me->TeamName;
            entry->TeamBadgeId = me->TeamBadgeId;
            entry->UserId = me->UserId();
            entry->FbId = me->FbId;
            // This is the same object as in the list, so IsUserVisible can be asked about it; the
            // pinned row is a separate copy.
            _stickyData = entry;
        }
        _state.DataEntries.push_back(entry);
    }
    // Dividers are counted too, so the focus is a place in the list and not a rank.
    for (size_t index = 0; index < _state.DataEntries.size(); ++index)
        if (_state.DataEntries[index]->Me)
            _state.FocusAt = static_cast<int>(index);
}

void FameLeaderboardController::OnUpdate() {
    // Checking on each update lets the pinned row follow the scrolling.
    PlaceSticky();
}

void FameLeaderboardController::PlaceSticky() {
    StickyViewData& rect = *_state.StickyRectData;
    auto* window = Window ? dynamic_cast<FameLeaderboardWindow*>(Window.Get()) : nullptr;
    const bool wasShown = !rect.Disabled;
    const auto wasEdge = rect.StickTo;
    if (window && _stickyData && !window->IsUserVisible(_stickyData)) {
        const auto first = window->FirstVisible(false);
        const int firstPosition = first ? first->Position : 0;
        // Ranks grow downwards: with 40 first in view, rank 57 lies below and the pin goes to the
        // bottom; with 70 first, it goes to the top. No visible row counts as 0, which gives the
        // bottom.
        rect.StickTo = firstPosition < _stickyData->Position ? StickyViewData::Edge::Bottom : StickyViewData::Edge::Top;
        rect.Disabled = false;
    } else {
        rect.Disabled = true;
    }
    // The rectangle is told only of a change, while the pinned entry is told on each call.
    if (wasShown != !rect.Disabled || wasEdge != rect.StickTo)
        rect.Dirtied.Invoke();
    _state.StickyUserData->Dirtied.Invoke();
}

void FameLeaderboardController::ClosePopup() {
    _orchestrator->Close<FameLeaderboardController>();
}
