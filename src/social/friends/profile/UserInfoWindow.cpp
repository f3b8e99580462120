/*
 * Copies a complete view state into the profile window's widgets. SetState sets everything again
 * on each call and keeps nothing between calls, so the caller must pass the full state, not just
 * what changed.
 */
#include "social/friends/profile/UserInfoWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"
#include "social/teams/TeamsService.h"

REGISTER_COMPONENT(UserInfoWindow);

// The limit applies before the dots are added: a name of 13 characters is shown whole, while one
// of 14 becomes its first 13 plus "..", 15 in all. No user gives an empty name.
std::string UserInfoWindow::ShownName(const UserData* user) {
    if (!user)
        return {};
    std::string name = user->GetName();
    constexpr size_t Longest = 13;
    if (Utf8::Length(name) <= Longest)
        return name;
    return std::string(Utf8::Prefix(name, Longest)) + "..";
}

void UserInfoWindow::SetState(const ViewData& state) {
    // Loader and content exclude each other, whereas the big loader is switched independently of
    // both.
    _loading->SetActive(state.ImageLoading);
    _content->SetActive(!state.ImageLoading);
    _bigLoading->SetActive(state.BigLoading);
    if (state.UserFrameData)
        _frame->SetState(state.UserFrameData);
    // Turned off ahead of the text, so markup in a player's name is not interpreted; the team's
    // name is treated alike.
    _name->SetTagsEnabled(false);
    _name->SetText(ShownName(state.User.get()));
    _level->SetText(Format("{}", state.PlayerLevel));
    _tickets->SetText(NumberExtensions::PrettyString(state.TicketCount));
    _coins->SetText(NumberExtensions::RoundShortForm(state.TotalCoins, 0));
    _villageLevel->SetText(NumberExtensions::RoundShortForm(state.VillageLevel, 0));
    _attacks->SetText(NumberExtensions::RoundShortForm(state.TotalAttacks, 0));
    _raids->SetText(NumberExtensions::RoundShortForm(state.TotalRaids, 0));
    // The minimum date stands for no known visit and hides the row.
    _lastSeenItem->SetActive(state.LastSeen > DateTime::MinValue());
    _lastSeen->SetText(_teams->GetReadableTime(state.LastSeen, true));
    _team->SetActive(state.HasTeam);
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(state.TeamName);
    _teamBadge->SetState(state.TeamBadge);
    _trophies->SetState(state.Trophies);
    _invite->SetState(state.InviteButtonData);
    _addFriend->SetState(state.AddFriendButtonData);
    _actionPanel->SetState(state.ActionPanelButtonData);
    _sendMessage->SetState(state.SendMessageButtonData);
    _sendGift->SetState(state.SendGiftButtonData);
    _nameChange->SetState(state.NameChangeButtonData);
    _pictureChange->SetState(state.PictureChangeButtonData);
    // The popup data are pointers and may be null, in which case the popup keeps its previous
    // state.
    if (state.NameChangeData)
        _nameChangeView->SetState(state.NameChangeData);
    if (state.PictureChangeData)
        _pictureChangeView->SetState(state.PictureChangeData);
}
