/*
 * Draws one team member, or a row that is either a title or a member, from view data. SetState
 * hands the data over and draws it at once; afterwards Update compares the player's own figures
 * with the cached ones, writes differences into the same data and marks the entry dirty. Button
 * handlers live from OnEnable to OnDisable, and a press goes out as an event that carries the
 * entry itself.
 */
#include "social/teams/members/TeamMemberEntry.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/players/UserFrameView.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(TeamMemberEntry);
REGISTER_COMPONENT(TeamMemberEntryGroup);
REGISTER_COMPONENT(TeamMemberRow);
REGISTER_COMPONENT(TeamMemberRowGroup);

void TeamMemberEntry::Configure(const Markup& markup) {
    ObjectUIView::Configure(markup);
    markup.Read("me-color", _meColor);
}

void TeamMemberEntry::SetState(const std::shared_ptr<TeamMemberEntryViewData>& state) {
    ObjectUIView::SetState(state);
    if (State && State->UserFrameData)
        _userFrameView->SetState(State->UserFrameData);
    ApplyVisibility();
    // Called directly, so the entry already shows the new member when SetState returns.
    Render();
}

void TeamMemberEntry::ApplyVisibility() {
    // EmptyViewViewData takes a flag that hides, hence the negation. The online mark and the time
    // last seen are alternatives: one of them is shown.
    _statusOnline->SetState(EmptyViewViewData(!State->Online));
    _lastSeen->Object().SetActive(!State->Online);
    _callsContainer->SetActive(State->CallsEnabled);
    _kickButtonObject->SetActive(State->KickButton);
}

std::string TeamMemberEntry::ShownName(const TeamMemberEntryViewData& data, const Library& library) {
    if (!data.User)
        return {};
    std::string name = data.User->GetName();
    // The player's own name comes from their cached profile and not from the list, which may be
    // older than a change of name.
    if (data.Me)
        if (const auto me = library.Get<MeUserData>())
            name = me->GetName();
    // Counts characters, not bytes, so a name in a multi-byte script is not cut inside a
    // character. A name of 13 characters stays whole; one of 14 keeps its first 13 and gets "..",
    // which makes 15.
    if (Utf8::Length(name) <= LongestName)
        return name;
    return std::string(Utf8::Prefix(name, LongestName)) + "..";
}

void TeamMemberEntry::Render() {
    if (!State)
        return;
    ApplyVisibility();
    if (State->UserFrameData)
        _userFrameView->SetState(State->UserFrameData);
    _position->SetText(Format("{}", State->Position));
    _ticketCount->SetText(NumberExtensions::PrettyString(State->TicketCount));
    _helpCount->SetText(Format("{}", State->HelpCount));
    _playerLevel->SetText(Format("{}", State->PlayerLevel));
    _callsCount->SetText(NumberExtensions::PrettyString(State->CallsCount));
    // White is set explicitly for the others, because an entry reused from the pool may still
    // carry the player's own tint.
    _panelImage->SetColor(State->Me ? _meColor : Color{1, 1, 1, 1});
    if (!State->Online)
        _lastSeen->SetText(DateTimeExtensions::ToPrettyTimeString(ServerTime::Now() - State->LastSeen, true) + " " +
                           Localize("Ago"));
    SetMedal();
    _position->Object().SetActive(!State->NoPosition);
    // A member has one role, so at most one of the two badges shows, and neither for a plain
    // member.
    _statusLeader->SetState(EmptyViewViewData(State->Role != TeamMemberRole::Owner));
    _statusAdmin->SetState(EmptyViewViewData(State->Role != TeamMemberRole::Admin));
    // Names are the players' own, never markup.
    _playerName->SetTagsEnabled(false);
    _playerName->SetText(ShownName(*State, *_data));
}

void TeamMemberEntry::SetMedal() {
    static constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    const int position = State->Position;
    // Position 1 takes index 0, gold, and position 3 index 2, bronze; position 4 gets no medal.
    // The test for shown below also keeps the index inside the array.
    const bool shown = !State->NoPosition && position >= 1 && position <= 3;
    _medal->Object().SetActive(shown);
    if (const auto loader = SpriteSheetResourceLoader::Instance; shown && loader)
        if (const auto sprite = loader->GetOrLoadSync({"friends", Medals[position - 1]}))
            _medal->SetSprite(sprite->Sprite);
}

void TeamMemberEntry::Update() {
    // The player's own figures move while the entry is shown, without a new list.
    if (State && State->Me) {
        // Compared first, so that the entry is marked for drawing only when the figure has really
        // moved and not on each update.
        if (const auto currencies = _data->Get<Currencies>())
            if (currencies->Tickets != State->TicketCount) {
                State->TicketCount = currencies->Tickets;
                SetDirty();
            }
        if (const auto bingo = _data->Get<BingoEventCache>(); bingo && State->CallsEnabled)
            if (bingo->MyEventPoints != State->CallsCount) {
                State->CallsCount = static_cast<int>(bingo->MyEventPoints);
                SetDirty();
            }
    }
    // Comes last, so that a change marked above can be drawn in the same update.
    ObjectUIView::Update();
}

void TeamMemberEntry::OnEnable() {
    ObjectUIView::OnEnable();
    // Each handler added here needs its removal in OnDisable.
    _buttonOpenUserInfoPanel->Clicked.Add(this, &TeamMemberEntry::OpenUserInfo);
    _kickButton->Clicked.Add(this, &TeamMemberEntry::Kick);
}

void TeamMemberEntry::OnDisable() {
    // A pooled entry that is shown again holds each handler once.
    _buttonOpenUserInfoPanel->Clicked.Remove(this);
    _kickButton->Clicked.Remove(this);
    ObjectUIView::OnDisable();
}

void TeamMemberEntry::OpenUserInfo() {
    // The Ref lets a receiver keep the entry and find out later whether it still exists, as the
    // action panel does before it writes a new role.
    UIViewExtensions::Send(*this, EventOpenUserInfoPressed, Ref<TeamMemberEntry>(this), "");
}

void TeamMemberEntry::Kick() {
    UIViewExtensions::Send(*this, EventTeamMemberKickButton, Ref<TeamMemberEntry>(this), "");
}

void TeamMemberRow::Render() {
    const bool member = State.Type == TeamMemberRowViewData::RowType::Member;
    if (member && State.MemberData)
        _entry->SetState(State.MemberData);
    else
        _titleText->SetText(State.Title);
    // The two flags are opposites, so a row shows its title part or its member part, never both.
    _title->SetState(EmptyViewViewData(member));
    _member->SetState(EmptyViewViewData(!member));
}
