/*
 * Draws the leaderboard window from its view data. LeaderboardWindow::SetState hands each tab,
 * list and the invite view its own part of the record; the lists pass their records to the rows,
 * and a row's Render writes position, medal, tickets, panel and team into its child objects. Two
 * helpers shared by both kinds of row choose the medal and the team badge. On closing, the user
 * frames in the player and friend lists are cleaned before the base window closes.
 */
#include "competition/leaderboards/window/LeaderboardWindow.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/teams/edit/TeamBadgeLoader.h"

REGISTER_COMPONENT(LeaderboardTabButton);
REGISTER_COMPONENT(LeaderboardEntry);
REGISTER_COMPONENT(LeaderboardTeamEntry);
REGISTER_COMPONENT(LeaderboardEntryGroup);
REGISTER_COMPONENT(LeaderboardTeamEntryGroup);
REGISTER_COMPONENT(PlayerLeaderboardView);
REGISTER_COMPONENT(TeamLeaderboardView);
REGISTER_COMPONENT(FriendLeaderboardView);
REGISTER_COMPONENT(LeaderboardWindow);

namespace {

/// The medal of the first three places; the number shows for any other.
void ShowMedal(int position, Image& medal, Label& number, SpriteSheetResourceLoader& sprites) {
    static constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    // The range test also guards the array: position 2 reads Medals[1], while the default position
    // 0 shows its number and is not used as an index.
    const bool shown = position >= 1 && position <= 3;
    medal.Object().SetActive(shown);
    number.Object().SetActive(!shown);
    if (shown)
        if (const auto sprite = sprites.GetOrLoadSync({"friends", Medals[position - 1]}))
            medal.SetSprite(sprite->Sprite);
}

void ShowTeamBadge(TeamBadgeLoader& badges, int badgeId, Image& image) {
    // The image changes only when the loader reports a badge; otherwise it keeps the sprite it
    // has.
    if (SpritePtr badge; badges.GetSpriteFromID(badgeId, badge))
        image.SetSprite(badge);
}

constexpr const char* OwnPlate = "kit/plate_green";
constexpr const char* OtherPlate = "kit/plate";

} // namespace

std::shared_ptr<LeaderboardEntryViewData> HiddenLeaderboardRow() {
    auto row = std::make_shared<LeaderboardEntryViewData>();
    row->Disabled = true;
    // LeaderboardEntry passes frame data on only when there is some, so without this empty one a
    // pinned row that becomes hidden would keep the last player's frame.
    row->UserFrameData = std::make_shared<UserFrameViewData>();
    row->UserFrameData->AvatarBadgeData = AvatarBadgeViewData::None();
    return row;
}

std::shared_ptr<LeaderboardTeamEntryViewData> HiddenLeaderboardTeamRow() {
    auto row = std::make_shared<LeaderboardTeamEntryViewData>();
    row->Disabled = true;
    return row;
}

void LeaderboardTabButton::Render() {
    _on->SetActive(!State.Selected);
    _off->SetActive(State.Selected);
}

std::string LeaderboardEntry::ShownName(const UserData* user) {
    if (!user)
        return {};
    // Utf8::Length and Utf8::Prefix stand in for size() and substr(), which count bytes and could
    // cut a letter in two. "Maximiliano" has 11 letters and stays whole.
    constexpr size_t Longest = 11;
    const std::string name = user->GetName();
    return Utf8::Length(name) > Longest ? std::string(Utf8::Prefix(name, Longest)) + ".." : name;
}

std::string LeaderboardEntry::ShownPosition(int position, bool me) {
    // Position 100 is still written out; at 101 the player's own row shows "..." while another
    // player's row shows "101".
    return me && position > 100 ? "..." : std::to_string(position);
}

void LeaderboardEntry::SetState(const std::shared_ptr<LeaderboardEntryViewData>& state) {
    ObjectUIView::SetState(state);
    // The frame is a view with a state of its own, so it gets its data here and again in Render. A
    // null state, or one without frame data, leaves it as it is.
    if (state && state->UserFrameData)
        _frame->SetState(state->UserFrameData);
}

void LeaderboardEntry::CleanUp() {
    _frame->Clean();
}

void LeaderboardEntry::Render() {
    const LeaderboardEntryViewData& row = *State;
    _invitePanel->SetActive(row.InviteFriendPanel);
    _row->SetActive(!row.InviteFriendPanel);
    _inviteText->SetText(row.InviteText);
    if (row.UserFrameData)
        _frame->SetState(row.UserFrameData);
    _position->SetText(ShownPosition(row.Position, row.Me));
    ShowMedal(row.Position, *_medal, *_position, *_sprites);
    _tickets->SetText(NumberExtensions::PrettyString(row.TicketCount));
    // The test for a user comes first, because a hidden row carries none and the relationship is
    // read through that pointer.
    _add->SetActive(row.User && !row.Me && row.User->Relationship != UserRelationshipStatus::Stranger &&
                    !row.DisableAddButton);
    _panel->SetSpriteNamed(row.Me ? OwnPlate : OtherPlate);
    _level->SetText(Format("{}", row.PlayerLevel));
    // Tags go off before the text is set, so a name that contains markup shows as typed and does
    // not style the label.
    _name->SetTagsEnabled(false);
    _name->SetText(ShownName(row.User.get()));
    _team->SetActive(row.TeamId >= 1);
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(row.TeamName);
    if (row.TeamId >= 1)
        ShowTeamBadge(*_teamBadges, row.TeamBadgeId, *_teamBadge);
}

void LeaderboardTeamEntry::Render() {
    const LeaderboardTeamEntryViewData& row = *State;
    _position->SetText(std::to_string(row.Position));
    ShowMedal(row.Position, *_medal, *_position, *_sprites);
    _tickets->SetText(NumberExtensions::PrettyString(row.Tickets));
    ShowTeamBadge(*_teamBadges, row.TeamBadgeId, *_teamBadge);
    _panel->SetSpriteNamed(row.MyTeam ? OwnPlate : OtherPlate);
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(row.TeamName);
}

void LeaderboardEntryGroup::CleanUp() {
    // The group hands out its views by their base type, so each is cast back and those that are
    // not a LeaderboardEntry are skipped.
    for (const auto& view : Views())
        if (auto* entry = dynamic_cast<LeaderboardEntry*>(view.Get()))
            entry->CleanUp();
}

void LeaderboardWindow::SetState(const ViewData& state) {
    _playerTab->SetState(state.PlayerTabData);
    _teamTab->SetState(state.TeamTabData);
    _friendTab->SetState(state.FriendTabData);
    _players->SetState(state.PlayerData);
    _teams->SetState(state.TeamData);
    _friends->SetState(state.FriendData);
    _invite->SetState(state.InviteData);
}

void LeaderboardWindow::Close() {
    // The teams' list is left out because its rows have no user frame to clean.
    _players->CleanUp();
    _friends->CleanUp();
    WiredWindow::Close();
}
