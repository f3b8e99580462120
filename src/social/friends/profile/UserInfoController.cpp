/*
 * Runs the profile window for the player or for somebody else. Open picks the subject from the
 * type of its parameter and, for another player, sends for the full profile; OnOpen resets the
 * state, and SetViews fills it from the library or from the server's answer. Handlers edit
 * `_state` and hand it over through Push; the frame and the two popups sit behind shared pointers
 * and also signal changes through Dirtied. `_myInfo` tells the two modes apart, and
 * `_lastUserData` decides whether a late answer still matters.
 */
#include "social/friends/profile/UserInfoController.h"

#include "social/teams/bingo/BingoViews.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceData.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "net/requests/IServer.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/signals/OffenseSignals.h"
#include "shell/signals/UserSignals.h"
#include "social/friends/ProfileDataExtendedJson.h"
#include "social/friends/profile/IProfileTrophies.h"
#include "social/friends/rename/Renaming.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/dm/DirectMessageSendControllers.h"
#include "social/teams/members/TeamMemberActionPanel.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <utility>

REGISTER_SERVICE(UserInfoController);
REGISTER_WINDOW_KIND(UserInfo, {.SubPopup = true});

// The cast matches exact types, so a pointer to a derived record is not taken for a `UserData`
// one. A parameter of an unlisted type leaves the last player and team entry in place, if
// ClosePopup has not cleared them.
void UserInfoController::Open(const std::any& parameters) {
    std::shared_ptr<UserData> user = _lastUserData;
    bool friendsOnly = false;
    if (const auto* plain = std::any_cast<std::shared_ptr<UserData>>(&parameters)) {
        user = *plain;
        friendsOnly = true;
        _lastTeamMemberEntry = nullptr;
    } else if (const auto* bingo = std::any_cast<BingoSmallMemberEntryViewData>(&parameters)) {
        user = bingo->UserData ? bingo->UserData->User : nullptr;
        _lastTeamMemberEntry = nullptr;
    } else if (const auto* entry = std::any_cast<Ref<TeamMemberEntry>>(&parameters)) {
        // An empty reference, or an entry without state, gives no user and is refused below.
        user = *entry && (*entry)->State ? (*entry)->State->User : nullptr;
        _lastTeamMemberEntry = *entry;
    } else if (const auto* stranger = std::any_cast<UserDataOfAStranger>(&parameters)) {
        user = stranger->UserData;
        _lastTeamMemberEntry = nullptr;
    }

    const auto me = _library->Get<MeUserData>();
    // Must be settled before the refusal test, which lets the player's own record through although
    // it is no friend.
    _myInfo = user && me && user->UserId() == me->UserId();
    const bool refused =
        !user || user->UserId().empty() || (friendsOnly && !_myInfo && !_social->IsAFriendOfMine(user->UserId()));
    // The refused window is still opened and then dismissed. With `_lastUserData` cleared first,
    // OnOpen stops early and neither hides the sling nor subscribes.
    if (refused) {
        _lastUserData.reset();
        WiredController::Open(parameters);
        Dismiss();
        return;
    }
    _lastUserData = user;
    // The previous player's profile has to go before the new request, or AddFriend could act on
    // the wrong person while the answer is pending.
    _extendedProfileData.reset();
    _imageLoading = !_myInfo;
    if (!_myInfo)
        GetExtendedProfileData();
    WiredController::Open(parameters);
}

// The id is captured by value for the error handler, because `_lastUserData` may point to another
// player, or to none, by the time the request fails.
void UserInfoController::GetExtendedProfileData() {
    _server->Send(
        Api::PlayerProfileExtendedUrlPut,
        UploadRequest<ProfileDataExtendedJson>(UserData::UserIdSerializer::Serialize(_lastUserData->UserId()).ToText())
            .OnRequestCompleted(this, &UserInfoController::OnExtendedProfile)
            .OnRequestError(this, [this, userId = _lastUserData->UserId()](
                                      const RequestError& error) { OnExtendedProfileError(userId, error); }),
        true);
}

void UserInfoController::OnWindowBound() {
    On("CLOSE", &UserInfoController::ClosePopup);
    On("AddFriend", &UserInfoController::AddFriend);
    On("SendInvite", &UserInfoController::SendInvite);
    On("OpenActionPanel", &UserInfoController::OpenActionPanel);
    // The lambda reads `_lastUserData` when the button is pressed, so one binding serves whichever
    // player is shown then.
    On("SendMessage", [this] { _orchestrator->Open<DirectMessageSendController>(_lastUserData); });
    On("SendGift", [this] { _orchestrator->Open<DirectMessageGiftController>(_lastUserData); });
    On("EventChangeNicknamePressed", &UserInfoController::ShowNameChange);
    On<std::string>("NAMECHANGE_INPUT_CHANGED", [this](const std::string& text) { NameInputChanged(text); });
    On(NameChangeView::EventConfirm, &UserInfoController::ConfirmNameChange);
    On(NameChangeView::EventCancel, &UserInfoController::CancelNameChange);
    On("PictureChangedPressed", &UserInfoController::ShowPictureChange);
    On(PictureChangeView::EventClose, &UserInfoController::ClosePictureChange);
    On(PictureSelectView::EventSelected, &UserInfoController::PictureSelected);
}

void UserInfoController::OnOpen() {
    // This copies the pointers of `_emptyState`, not what they point to: the popup objects are the
    // same at each opening and keep their old contents. That is why their fields are reset by hand
    // here.
    _state = _emptyState;
    _state.NameChangeData->Disabled = true;
    _state.PictureChangeData->Disabled = true;
    _state.PictureChangeData->PictureViews.clear();
    if (!_lastUserData)
        return; // closing at once
    if (_myInfo) {
        _imageLoading = false;
        SetViews(true);
    } else {
        // While the profile loads, the player's picture and name show over the loader.
        _state.User = _lastUserData;
        // False keeps the player's own wallet figures from being written into someone else's
        // record.
        SetFrame(_lastUserData, false);
        Push();
    }
    _slingHidden = true;
    _signal->Fire(HideSlingSignal{true});
    // The flag prevents double subscriptions should the window be opened again without an OnClose
    // in between.
    if (!_subscribed) {
        _signal->Subscribe<UserPictureChangedSignal>(this, &UserInfoController::OnOwnRecordChanged);
        // A login over the own profile gives the player the account's name and takes renaming away.
        _signal->Subscribe<UserDataUpdatedSignal>(this, &UserInfoController::OnOwnRecordChanged);
        _subscribed = true;
    }
}

void UserInfoController::OnClose() {
    // However it closes, as by a tap beside it or the back key, an attack behind it gets its sling back.
    ShowSling();
    // Trophies are marked as seen on closing, not on opening, so a refresh while the window is
    // open can still show the new ones as new.
    if (_myInfo) {
        _trophies->TrophiesSeen();
        _infoMessenger->CheckAdditionalPopups();
    }
    _signal->Unsubscribe<UserPictureChangedSignal>(this);
    _signal->Unsubscribe<UserDataUpdatedSignal>(this);
    _subscribed = false;
}

void UserInfoController::OnExtendedProfile(const ProfileDataExtendedJson& answer) {
    // An answer that comes after the window has moved on to another player, or closed, is not theirs to show.
    if (!_lastUserData || _myInfo || answer.Profile.UserId().empty() ||
        !Strings::EqualIgnoringCase(answer.Profile.UserId(), _lastUserData->UserId()))
        return;
    // The answer is const, so a copy takes the fallback: a profile that arrives without a name
    // gets the one already known.
    ProfileDataExtendedJson shown = answer;
    if (shown.Profile.Name().empty() && !_lastUserData->Name().empty())
        shown.Profile.SetName(_lastUserData->Name());
    // SendInvite checks the tickets of `_lastUserData`, not those of the fetched profile, so the
    // fresh number has to be copied over.
    _lastUserData->Tickets = shown.Profile.Tickets;
    _imageLoading = false;
    _extendedProfileData = std::make_shared<ProfileDataExtendedJson>(std::move(shown));
    // The profile is stored even if the window is not open; only the drawing is skipped.
    if (IsOpen())
        SetViews(false);
}

void UserInfoController::OnExtendedProfileError(const std::string& userId, const RequestError& error) {
    Log::Error("{} | {}", error.Message, error.Code);
    // Only the player shown closes the window: a late failure for another leaves it be.
    if (!_myInfo && _lastUserData && Strings::EqualIgnoringCase(userId, _lastUserData->UserId()))
        ClosePopup();
}

// Rebuilds the whole view for one subject. The own profile needs the library's record; another
// player's also needs the fetched profile, and until that is there the call changes nothing. The
// own subject is the live record itself, the other a fresh copy, so changes made to it further
// down do not reach the stored answer.
void UserInfoController::SetViews(bool own) {
    const auto me = _library->Get<MeUserData>();
    if (!me || (!own && !_extendedProfileData))
        return;
    std::shared_ptr<UserData> subject =
        own ? std::static_pointer_cast<UserData>(me) : std::make_shared<UserData>(_extendedProfileData->Profile);
    const bool isMe = subject->UserId() == me->UserId();

    _state.ImageLoading = _imageLoading;
    _state.User = subject;
    if (own) {
        const auto currencies = _library->Get<Currencies>();
        const auto stats = _library->Get<GameStats>();
        _state.TicketCount = currencies ? currencies->Tickets : 0;
        _state.TotalCoins = stats ? stats->TotalCoins : 0;
        _state.TotalAttacks = stats ? stats->TotalAttacks : 0;
        _state.TotalRaids = stats ? stats->TotalRaids : 0;
        _state.VillageLevel = currencies ? currencies->ChaptersCompleted : 0;
        const auto team = _teams->GetMyTeamCache();
        // Both a name and a non-zero id are needed: a cached team with id 5 and an empty name
        // counts as no team.
        _state.HasTeam = team && !team->Name.empty() && team->TeamId != 0;
        _state.TeamName = team ? team->Name : "";
        _state.TeamBadge.BadgeId = team ? team->BadgeId : 0;
    } else {
        const TeamsData& team = _extendedProfileData->Team;
        _state.TicketCount = subject->Tickets;
        _state.TotalCoins = subject->CoinsEarned;
        _state.TotalAttacks = subject->TotalAttacks;
        _state.TotalRaids = subject->TotalRaids;
        _state.VillageLevel = subject->ChaptersCompleted;
        _state.HasTeam = !team.Name.empty() && team.TeamId != 0;
        _state.TeamName = team.Name;
        _state.TeamBadge.BadgeId = team.BadgeId;
    }
    _state.LastSeen = subject->LastSeen;
    // SetButtons reads `_state.HasTeam`, so the team fields above must be filled first.
    SetButtons(*subject, own);
    // Each refresh closes the rename popup. ConfirmNameChange relies on this and does not close it
    // itself.
    _state.NameChangeData->Disabled = true;
    _state.NameChangeData->Dirtied.Invoke();
    SetFrame(subject, isMe);
    if (own) {
        SetTrophies(_trophies->OwnTrophies());
    } else {
        SetTrophies(_extendedProfileData->Trophies);
    }
    Push();
}

// Expects the player's own record to exist, which SetViews has checked. Say the player is in team
// 7. A subject in team 7 can be messaged but not invited; one in team 9 can be invited but not
// messaged; one without a team can be both. Inviting also requires that the own team is open or
// that the player is its admin or owner.
void UserInfoController::SetButtons(const UserData& subject, bool own) {
    const auto me = _library->Get<MeUserData>();
    const bool sameTeam = subject.TeamId == me->TeamId;
    const bool isMe = subject.UserId() == me->UserId();
    const bool hasFb = !me->FbId.empty();
    const auto known = _social->GetUserData(subject.UserId(), "");
    // A request already sent counts like a friendship, so it cannot be sent twice from here.
    // Someone the social service has no record of is unrelated.
    const bool related = known && (known->Relationship == UserRelationshipStatus::Friend ||
                                   known->Relationship == UserRelationshipStatus::RequestSent);
    const bool localHasTeam = _teams->HasTeam();
    _state.InviteButtonData.Disabled = _myInfo || !localHasTeam || (_state.HasTeam && sameTeam) ||
                                       subject.UserId().empty() || !_teams->TeamIsOpenOrIsAdminOrOwner();
    _state.ActionPanelButtonData.Disabled = _myInfo;
    _state.SendMessageButtonData.Disabled = _myInfo || !localHasTeam || (_state.HasTeam && !sameTeam);
    _state.SendGiftButtonData.Disabled = _state.SendMessageButtonData.Disabled;
    _state.AddFriendButtonData.Disabled = related || isMe || !sameTeam;
    // Renaming and choosing a picture need the own profile and an account without a linked `FbId`.
    _state.NameChangeButtonData.Disabled = !_myInfo || hasFb || !own;
    _state.PictureChangeButtonData.Disabled = !_myInfo || hasFb || !own;
}

void UserInfoController::SetFrame(const std::shared_ptr<UserData>& subject, bool isMe) {
    int64_t playerExperience = subject->PlayerExperience;
    if (isMe) {
        // The own record's experience is in the wallet.
        subject->VipExperience = _wallet->GetCount(CurrencyType::VipExperience);
        // Written into the subject before the frame is built from it, so that the frame and the
        // level below start from the same experience.
        subject->PlayerExperience = playerExperience = _wallet->GetCount(CurrencyType::PlayerExperience);
    }
    const auto frame = _frames->Of(subject);
    // The fields are copied into the existing object instead of replacing the pointer, so a view
    // that holds it sees the change once Dirtied is invoked.
    UserFrameViewData& shared = *_state.UserFrameData;
    shared.User = frame->User;
    shared.Level = frame->Level;
    shared.FrameId = frame->FrameId;
    shared.AvatarBadgeData = frame->AvatarBadgeData;
    shared.Dirtied.Invoke();
    const auto level = _experience->GetExperienceData(playerExperience);
    _state.PlayerLevel = level ? level->Level : 0;
}

// Goes through the kinds, not the trophies won, so that kinds never won are listed too. With three
// kinds and only the second won twice, the counts are 0, 2, 0.
void UserInfoController::SetTrophies(const std::vector<Trophy>& won) {
    _state.Trophies.clear();
    for (const IProfileTrophies::Kind& kind : _trophies->ProfileKinds()) {
        // A kind whose icon is not at hand is left out rather than shown blank.
        if (!_sprites->GetOrLoadSync(kind.Icon))
            continue;
        const auto trophy = std::ranges::find(won, kind.Type, &Trophy::Type);
        // Path "trophies" and sprite "trophy_gold" give "trophies/trophy_gold"; with an empty path
        // the sprite's name stands alone, without a leading slash.
        _state.Trophies.push_back({
            .Icon = kind.Icon.Path.empty() ? kind.Icon.SpriteName : kind.Icon.Path + "/" + kind.Icon.SpriteName,
            .Count = trophy != won.end() ? trophy->Count : 0,
            .New = trophy != won.end() && trophy->New,
        });
    }
}

void UserInfoController::Push() {
    SetState(_state);
}

// Forgets the player before dismissing, so an answer still under way is ignored. Closing by
// another route skips this and keeps the player for a later opening without parameters.
void UserInfoController::ClosePopup() {
    _lastUserData.reset();
    _lastTeamMemberEntry = nullptr;
    Dismiss();
    ShowSling();
}

void UserInfoController::ShowSling() {
    // The exchange reads and clears the flag in one step. ClosePopup and OnClose may both get here
    // for one closing, and the signal is still fired once.
    if (std::exchange(_slingHidden, false))
        _signal->Fire(HideSlingSignal{false});
}

// Needs the fetched profile, so a press while it loads does nothing. The button goes off before
// the request to stop a second press; OnUserDataUpdated turns it on again if the request fails.
void UserInfoController::AddFriend() {
    if (!_extendedProfileData)
        return;
    _state.AddFriendButtonData.Disabled = true;
    Push();
    _social->AddFriend(std::make_shared<UserData>(_extendedProfileData->Profile), this);
}

void UserInfoController::SendInvite() {
    const auto team = _teams->GetMyTeamCache();
    if (!team || !_lastUserData)
        return;
    // Both thresholds must be met. If the team asks for 300 tickets and teams unlock at 500, a
    // player with 400 is turned down.
    if (_lastUserData->Tickets < team->NumTicketsRequiredToJoin ||
        _lastUserData->Tickets < _teamsSettings->UnlockTeamsTickets)
        return Alert(Localize("TeamsNotEnoughTickets"), true);
    // A team of 49 may still invite; at 50 it is full.
    if (team->TotalMembers >= 50)
        return Alert(Localize("TeamsMaxMembersAlready"), true);
    _state.BigLoading = true;
    Push();
    _teams->SendTeamInvite(*_lastUserData, WeakCallback<bool>(this, [this](bool success) {
        // Cleared before the result is looked at, so a failed invitation also takes the loader
        // away and leaves the window usable.
        _state.BigLoading = false;
        Push();
        if (!success)
            return;
        Alert(Localize("InviteSent"), false);
        ClosePopup();
    }));
}

void UserInfoController::OpenActionPanel() {
    // The entry is null unless the window was opened from a team member's entry; the panel gets
    // the player either way.
    if (_lastUserData)
        _orchestrator->Open<TeamMemberActionPanelController>(
            TeamMemberActionPanelController::TeamMemberActionPanelParameters(_lastTeamMemberEntry, _lastUserData));
}

void UserInfoController::OnUserDataUpdated(const std::shared_ptr<UserData>&, bool success) {
    // The request is only said to be sent once the server has taken it; a refused one can be asked again.
    if (success) {
        Alert(Localize("InviteSent"), false);
        return;
    }
    if (IsOpen() && _extendedProfileData) {
        _state.AddFriendButtonData.Disabled = false;
        Push();
    }
}

// Starts with whatever `_name` still holds from earlier typing; CancelNameChange is what empties
// it.
void UserInfoController::ShowNameChange() {
    _state.NameChangeData->InputFieldData.Text = _name;
    _state.NameChangeData->ValidName = NameOk();
    _state.NameChangeData->Disabled = false;
    _state.NameChangeData->Dirtied.Invoke();
    Push();
}

// Keeps the trimmed text in `_name` but does not write it back, so a trailing space stays in the
// field while the player types on. Text that is too long is overruled: 12 letters are cut to the
// first 10, and raising Dirty marks the field's text as replaced.
void UserInfoController::NameInputChanged(const std::string& text) {
    _name = std::string(Strings::Trim(text));
    NameChangeViewData& popup = *_state.NameChangeData;
    // The length is taken through Utf8 because `size()` counts bytes, and a letter outside ASCII
    // takes more than one.
    if (Utf8::Length(_name) > MaxNameLength) {
        _name = std::string(Utf8::Prefix(_name, MaxNameLength));
        Alert(Localize("PlayerNameMaxLenIsX", MaxNameLength), true);
        ++popup.InputFieldData.Dirty;
        popup.InputFieldData.Text = _name;
    }
    popup.ValidName = NameOk();
    popup.Disabled = false;
    popup.Dirtied.Invoke();
    Push();
}

void UserInfoController::ConfirmNameChange() {
    // Input of nothing but spaces is trimmed to an empty name and ends here.
    if (!NameOk()) {
        Alert(Localize("PlayerNameTooShort"), true);
        return;
    }
    // The rename comes before SetViews, which reads the player's record afresh from the library.
    Renaming::Apply(_name, *_library, *_signal, *_connection);
    _state = _emptyState;
    _state.PictureChangeData->Disabled = true;
    SetViews(true);
}

void UserInfoController::CancelNameChange() {
    _name.clear();
    NameChangeViewData& popup = *_state.NameChangeData;
    popup.InputFieldData.Text.clear();
    // Raised along with clearing the text, as in NameInputChanged, so the field drops what was
    // typed.
    ++popup.InputFieldData.Dirty;
    popup.ValidName = false;
    popup.Disabled = true;
    popup.Dirtied.Invoke();
    Push();
}

void UserInfoController::ShowPictureChange() {
    _state.PictureChangeData->Disabled = false;
    FillPictures();
}

// Builds both choices anew from the record's `PictureId`, so the mark follows the record. A
// missing record counts as picture 0.
void UserInfoController::FillPictures() {
    const auto me = _library->Get<MeUserData>();
    const int chosen = me ? me->PictureId : 0;
    _state.PictureChangeData->PictureViews = {{.PictureId = 0, .Selected = chosen == 0},
                                              {.PictureId = 1, .Selected = chosen == 1}};
    _state.PictureChangeData->Dirtied.Invoke();
    Push();
}

void UserInfoController::PictureSelected(const PictureSelectViewData& entry) {
    const auto me = _library->Get<MeUserData>();
    if (!me || entry.PictureId == me->PictureId)
        return;
    // The record is changed before the signal goes out, because OnOwnRecordChanged redraws the
    // profile from that record. FillPictures then moves the mark to the new choice.
    me->PictureId = entry.PictureId;
    _signal->Fire(UserPictureChangedSignal{entry.PictureId});
    FillPictures();
}

// There is nothing to save here: PictureSelected has already applied the choice.
void UserInfoController::ClosePictureChange() {
    _state.PictureChangeData->Disabled = true;
    _state.PictureChangeData->Dirtied.Invoke();
    Push();
}

void UserInfoController::OnOwnRecordChanged() {
    // Changes to the player's own record must not replace another player's profile on screen.
    if (_myInfo)
        SetViews(true);
}

void UserInfoController::Alert(const std::string& text, bool error) {
    _signal->Fire(ShowAlertSignal{text, error ? AlertType::Error : AlertType::Normal});
}
