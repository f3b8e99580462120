/*
 * Builds and draws the ticket ladder under an attack's or raid's result. GetViewDatas makes
 * entries for the player and their relations, sorts and numbers them, and gives the player's
 * index, which is of the kind Focus takes to choose the rows to show. Each row draws its shared
 * entry and, when tapped, sends that entry to the window.
 */
#include "game/attack/popups/AttackLeaderboard.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "social/friends/views/UserFrames.h"
#include "ui/windows/WiredWindow.h"

#include <algorithm>

REGISTER_COMPONENT(SmallLeaderboardEntry);
REGISTER_COMPONENT(AttackLeaderboardPanel);
REGISTER_COMPONENT(AttackLeaderboardSimpleGroup);

void SmallLeaderboardEntry::OnCreated() {
    if (auto* button = Object().GetComponent<Button>())
        button->Clicked.Add(this, [this] {
            // A row can be tapped before it has been given an entry.
            if (!State)
                return;
            // Measured at the tap, so the point matches where the row is now rather than where it
            // was drawn first.
            State->ScreenPosition = _name->Object().WorldRect().Center() + _infoPanelPosition;
            DispatchToWindow(Object(), EventClicked, State);
        });
}

void SmallLeaderboardEntry::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _name->SetText(State->User ? State->User->GetName() : "");
    _rank->SetText(State->Position > 0 ? Format("{}", State->Position) : "");
    _tickets->SetText(Format("{}", State->TicketCount));
    _level->SetText(Format("{}", State->PlayerLevel));
    _me->SetActive(State->Me);
    static constexpr const char* Medals[] = {"friends/medal_gold", "friends/medal_silver", "friends/medal_bronze"};
    // Also guards the array below: position 2 reads the second medal, while 0 and 4 read none.
    const bool medal = State->Position >= 1 && State->Position <= 3;
    _medal->Object().SetActive(medal);
    if (medal)
        _medal->SetSpriteNamed(Medals[State->Position - 1]);
}

void AttackLeaderboardPanel::Focus(int index, int count) {
    const auto& elements = Elements();
    // `count` may be larger than the number of rows that exist, or smaller when rows are left
    // over; rows past this limit are not touched.
    const int shown = std::min(count, static_cast<int>(elements.size()));
    if (shown <= 0)
        return;
    index = std::clamp(index, 0, shown - 1);
    // A window of rows around the player, the way a list scrolled to them shows.
    const int first = std::clamp(index - VisibleRows / 2, 0, std::max(0, shown - VisibleRows));
    for (int i = 0; i < shown; ++i)
        elements[static_cast<size_t>(i)]->Object().SetActive(i >= first && i < first + VisibleRows);
}

const LeaderBoardTicketComparer& LeaderBoardTicketComparer::Instance() {
    static const LeaderBoardTicketComparer instance;
    return instance;
}

int LeaderBoardTicketComparer::Compare(const SmallLeaderboardEntryViewData* x,
                                       const SmallLeaderboardEntryViewData* y) const {
    // Covers two missing entries as well, so below this at most one side is null.
    if (x == y)
        return 0;
    if (!y)
        return 1;
    if (!x)
        return -1;
    // Negative puts x first: 50 against 20 gives -1. Comparing instead of subtracting cannot
    // overflow.
    return y->TicketCount < x->TicketCount ? -1 : y->TicketCount > x->TicketCount ? 1 : 0;
}

bool GetViewDatas(std::vector<std::shared_ptr<SmallLeaderboardEntryViewData>>& buffer,
                  const std::vector<std::shared_ptr<UserData>>& related, const Library& library,
                  const UserFrames& frames, int tickets, int& position) {
    position = 0;
    const auto me = library.Get<MeUserData>();
    // On this path the buffer is untouched and the position is 0, so the return value must be
    // checked before the position is used.
    if (related.empty() || !me)
        return false;
    auto own = std::make_shared<SmallLeaderboardEntryViewData>();
    own->User = me;
    own->UserFrameData = frames.Of(me);
    // The player's own count is the caller's, while the others' counts come from their user
    // records.
    own->TicketCount = tickets;
    own->PlayerLevel = frames.PlayerLevel(*me);
    own->Me = true;
    // Added before the relations: the stable sort then keeps the player ahead of relations with
    // the same number of tickets. The buffer is not cleared first, so entries already in it are
    // sorted and numbered too.
    buffer.push_back(own);
    for (const auto& user : related) {
        if (!user)
            continue;
        auto entry = std::make_shared<SmallLeaderboardEntryViewData>();
        entry->User = user;
        entry->UserFrameData = frames.Of(user);
        entry->TicketCount = user->Tickets;
        entry->PlayerLevel = frames.PlayerLevel(*user);
        buffer.push_back(entry);
    }
    const auto& comparer = LeaderBoardTicketComparer::Instance();
    std::ranges::stable_sort(buffer,
                             [&](const auto& a, const auto& b) { return comparer.Compare(a.get(), b.get()) < 0; });
    for (size_t i = 0; i < buffer.size(); ++i) {
        // The shown place counts from 1, but the index returned for the player counts from 0: a
        // player in third place gives 2.
        buffer[i]->Position = static_cast<int>(i) + 1;
        if (buffer[i]->Me)
            position = static_cast<int>(i);
    }
    return true;
}
