/*
 * Turns the friend list, the received gifts and the service's limits into tab states and rows, and
 * turns presses on those rows into sends and claims. SetViewData builds one list of rows per gift
 * type, and OnUpdate publishes the list of the open section, so a change of section needs no
 * rebuild. A press finds its row again by user id, hands the work to GiftsService or the album,
 * and then refreshes the row's flags. Rows, counts and claims all ask IsTaken whether a received
 * gift can still be claimed, so they agree with each other.
 */
#include "social/friends/gifts/GiftsController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/FriendRecords.h"
#include "data/records/SharePuzzleTo.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "net/Countdown.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "shell/alerts/AlertController.h"
#include "shell/menu/MenuSources.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "social/friends/album/IFriendsAlbum.h"
#include "social/friends/album/PuzzleReceiveData.h"
#include "social/friends/gifts/GiftsService.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class MenuController;

REGISTER_SERVICE(GiftsController, IGiftInbox);
REGISTER_WINDOW_KIND(Gifts, {.PopupRank = 71, .SubPopup = true});
REGISTER_MENU_ENTRY(GiftsController, {.Event = "GIFTS", .Parameters = 0});

namespace {

// A profile without a wallet counts as zero tickets, so a section that needs more than zero stays
// locked instead of the read failing.
int Tickets(const Library& library) {
    const auto wallet = library.Get<Currencies>();
    return wallet ? wallet->Tickets : 0;
}

// Compares by value and not by object, so a claim also matches another object that describes the
// same gift. Two coin gifts from one friend differ only in ReceivedAt, which is why sender and
// type are not enough. A gift without a sender matches nothing.
bool SameGift(const GiftCollectedData& claim, const ReceivedGiftData& gift) {
    return gift.User && claim.UserId == gift.User->UserId() && claim.Type == gift.Type &&
           claim.ReceivedAt == gift.ReceivedAt;
}

} // namespace

// Section names and gift types do not line up word for word: the Spins section holds Energy gifts.
// The return after the switch is reached only by a value outside the listed ones, which is treated
// as Coins.
GiftType GiftsController::GiftTypeOf(SectionType section) {
    switch (section) {
    case SectionType::SuperGift: return GiftType::SuperGift;
    case SectionType::Spins: return GiftType::Energy;
    case SectionType::Coins: return GiftType::Coins;
    case SectionType::Puzzle: return GiftType::Puzzle;
    }
    return GiftType::Coins;
}

Color GiftsController::TabColors(GiftType type) {
    switch (type) {
    case GiftType::Coins: return Color::Hex(0xFF7800);
    case GiftType::Energy: return Color::Hex(0xE615EE);
    case GiftType::SuperGift: return Color::Hex(0xFF0009);
    case GiftType::Puzzle: return Color::Hex(0x00D1CE);
    }
    return {0, 0, 0, 0};
}

// The subscriptions do not depend on the window, so friend updates and full syncs rebuild the rows
// while it is closed too.
void GiftsController::Initialize() {
    _signal->Subscribe<FriendListUpdatedSignal>(this, &GiftsController::SetViewData);
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &GiftsController::OnServerSyncCompleted);
    _signal->Subscribe<LoadCompletedSignal>(this, &GiftsController::OnLoadCompleted);
}

void GiftsController::OnWindowBound() {
    On(GiftTabButtonView::EventClicked, &GiftsController::SelectTab);
    On("LOG IN", [this] { _facebook->FbConnect(UiBlueprintType::None); });
    On("INVITE_FRIENDS", [this] { _share->InviteTroughFirebase(); });
    On("INVITE_FB_FRIENDS", [this] { _facebook->InviteFriends(nullptr); });
    On(InviteFriendsButtonView::EventInvite, [this] { _facebook->InviteFriends(nullptr); });
    On("CLOSE", &GiftsController::CloseGifts);
    On(GiftsItemView::EventSend, &GiftsController::OnSend);
    On(GiftsItemView::EventClaim, &GiftsController::OnClaim);
    On(GiftsItemView::EventCantSend, &GiftsController::OnCantSend);
}

// The pointer form of any_cast gives null for another type instead of throwing, so an empty
// parameter passes all three branches and leaves _section to the check below them.
void GiftsController::Open(const std::any& parameters) {
    // These fields outlive one opening of the window. They are cleared before the parameter is
    // read, or CloseGifts could take the way out that belonged to the opening before.
    _sharePuzzle.reset();
    _checkPopupsOnClose = false;
    _state.ExtraBackground = EmptyViewViewData(true);
    if (const auto* section = std::any_cast<SectionType>(&parameters)) {
        _section = *section;
    } else if (const auto* share = std::any_cast<SharePuzzleData>(&parameters)) {
        _sharePuzzle = *share;
        _section = SectionType::Puzzle;
        _state.ExtraBackground = EmptyViewViewData(false);
    } else if (const auto* checkPopups = std::any_cast<bool>(&parameters)) {
        _checkPopupsOnClose = *checkPopups;
        _state.ExtraBackground = EmptyViewViewData(false);
    }
    if (_section != SectionType::Puzzle)
        _section =
            Tickets(*_library) >= _settings->SuperGiftUnlockTickets ? SectionType::SuperGift : SectionType::Spins;
    _state.GiftHintData.Title = SectionHint(_section);
    // The base call comes last, so the section, its hint and the background are already set when
    // the window opens.
    WiredController::Open(parameters);
}

void GiftsController::OnOpen() {
    HasShown = true;
    // The order is released for this one rebuild, which puts the rows that can be acted on first,
    // and is then held for the rebuilds that follow until OnClose.
    _holdOrder = false;
    SetViewData();
    _holdOrder = true;
}

void GiftsController::OnClose() {
    _sharePuzzle.reset();
    _holdOrder = false;
}

// One sign is enough. Consumed belongs to a single gift object, while the other two tests compare
// sender, type and time, so they still recognise the gift when the library holds a different
// object for it.
bool GiftsController::IsTaken(const ReceivedGiftData& gift) const {
    return gift.Consumed ||
           std::ranges::any_of(_claimedDatas, [&](const GiftCollectedData& claim) { return SameGift(claim, gift); }) ||
           _gifts->IsClaimWaiting(gift);
}

std::shared_ptr<ReceivedGiftData> GiftsController::WaitingGift(const std::string& userId, GiftType type) {
    // A friend can have several gifts of one type waiting. They are taken one by one in library
    // order: once the first is taken, the same call finds the second.
    for (const auto& gift : _library->GetAll<ReceivedGiftData>())
        if (gift->User && gift->User->UserId() == userId && gift->Type == type && !IsTaken(*gift))
            return gift;
    return nullptr;
}

// Gives the member list itself, so SetViewData can assign through it and the handlers can change
// rows in place. _emptyDatas answers for a value outside the four types and is also shown when
// there are no friends, so nothing may be added to it.
std::vector<std::shared_ptr<GiftsItemViewData>>& GiftsController::ListOf(GiftType type) {
    switch (type) {
    case GiftType::Coins: return _coinDatas;
    case GiftType::Energy: return _spinDatas;
    case GiftType::SuperGift: return _superGiftDatas;
    case GiftType::Puzzle: return _puzzleDatas;
    }
    return _emptyDatas;
}

// Replaces the row objects and not just their contents. A row kept from before the call is
// therefore no longer the one in the list, which is why OnSend and OnClaim look the friend up
// again.
void GiftsController::SetViewData() {
    const UserList friends = _social->Friends();
    const bool boardGame = _configManifest->InGroup(ConfigManifestService::BOARD_GAME);
    const InviteFriendsButtonViewData universal(false, _messenger->CanShow());
    // Without friends just the invitation is offered. _empty makes OnUpdate skip its per-section
    // work, which would otherwise overwrite the tab marks set here on the next update.
    if (friends.empty()) {
        _empty = true;
        for (GiftTabButtonViewData* tab : {&_state.CoinSectionButtonData, &_state.SpinSectionButtonData,
                                           &_state.PuzzleSectionButtonData, &_state.SuperGiftSectionButtonData}) {
            tab->Disabled = true;
            tab->On = true;
        }
        _state.GiftHintData.Disabled = true;
        _state.GiftListData = _emptyDatas;
        _state.CollectAllData.Disabled = true;
        _state.LogInData.Disabled = true;
        _state.InviteData = {false, true, universal};
        _state.TimeTillRefreshData.Disabled = true;
        SetState(_state);
        return;
    }
    _empty = false;
    _state.LogInData.Disabled = true;
    _state.InviteData = {true, true, universal};
    _state.CollectAllData.Disabled = true;
    _state.GiftHintData.Disabled = false;

    const int tickets = Tickets(*_library);
    _state.CoinSectionButtonData.Disabled = false;
    _state.SpinSectionButtonData.Disabled = false;
    // Reaching the threshold is enough: with an unlock value of 30, 29 tickets leave the tab
    // disabled and 30 enable it.
    _state.PuzzleSectionButtonData.Disabled = tickets < _gameSettings->UnlockPuzzleTickets;
    _state.SuperGiftSectionButtonData.Disabled = tickets < _settings->SuperGiftUnlockTickets;
    _state.CoinSectionButtonData.Title = Localize("FreeCoins");
    _state.SpinSectionButtonData.Title = Localize(boardGame ? "FreeDices" : "FreeCoins");
    _state.PuzzleSectionButtonData.Title = Localize("Puzzles");
    _state.SuperGiftSectionButtonData.Title = Localize("SuperGift");

    // CanSentGift also starts a new period when the old one has ended. As an argument it runs
    // before the rows are built, so the WasGiftSent calls inside see the lists of the current
    // period. The old list stays in place until the new one is returned, which the held order
    // needs.
    for (const GiftType type : {GiftType::Coins, GiftType::Energy, GiftType::SuperGift, GiftType::Puzzle})
        ListOf(type) = CreateViewDataList(friends, type, !_gifts->CanSentGift(type));
    _state.GiftListData = ListOf(GiftTypeOf(_section));
    SetState(_state);
}

std::vector<std::shared_ptr<GiftsItemViewData>> GiftsController::CreateViewDataList(const UserList& friends,
                                                                                    GiftType type, bool limitReached) {
    std::vector<std::shared_ptr<GiftsItemViewData>> rows;
    rows.reserve(friends.size());
    // Null friends are dropped here, which lets the sorts below read row->User without a check.
    for (const auto& user : friends)
        if (user)
            rows.push_back(CreateViewDataItem(user, type, limitReached));
    // Rows with a gift to claim come first, then those that can be sent to, then the rest; the
    // stable sort keeps the friends' own order inside each group. Friends A (nothing), B (claim),
    // C (send) and D (claim) become B, D, C, A.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->CanClaim ? -1 : row->CanSend ? 0 : 1; });
    if (_holdOrder) {
        // While the window is open a row keeps its place, so the next row's button never slides under the finger
        // that has just pressed a send or a claim; friends that came since stand after the others.
        const auto& before = ListOf(type);
        // The key is the friend's place in the old list, and a friend not found there gets the old
        // size. With B, C before and D, C, B now, the keys are 2, 1 and 0, so the result is B, C,
        // D. Several newcomers share one key and keep the order of the first sort.
        std::ranges::stable_sort(rows, {}, [&](const auto& row) {
            return std::ranges::find_if(
                       before,
                       [&](const auto& old) { return old->User && old->User->UserId() == row->User->UserId(); }) -
                   before.begin();
        });
    }
    return rows;
}

std::shared_ptr<GiftsItemViewData> GiftsController::CreateViewDataItem(const std::shared_ptr<UserData>& user,
                                                                       GiftType type, bool limitReached) {
    auto row = std::make_shared<GiftsItemViewData>();
    row->User = user;
    row->UserFrameData = _frames->Of(user);
    row->PlayerLevel = _frames->PlayerLevel(*user);
    row->Type = type;
    row->Amount = _gifts->AmountOf(type);
    row->TitleColor = TabColors(type);
    row->BoardGameGroup = _configManifest->InGroup(ConfigManifestService::BOARD_GAME);
    // Here a friend who already got a gift this period is closed for every type. For puzzles
    // OnUpdate opens the row again while the limit and the album allow it.
    row->CanSend = !_gifts->WasGiftSent(type, user->UserId()) && !limitReached;
    row->CanClaim = WaitingGift(user->UserId(), type) != nullptr;
    row->Dirtied.Invoke();
    return row;
}

// Brings tab marks, counts, send buttons and the countdown up to date without rebuilding rows, so
// the passing of a period shows in an open window.
void GiftsController::OnUpdate() {
    if (!_empty) {
        _state.GiftListData = ListOf(GiftTypeOf(_section));
        for (GiftTabButtonViewData* tab : {&_state.CoinSectionButtonData, &_state.SpinSectionButtonData,
                                           &_state.PuzzleSectionButtonData, &_state.SuperGiftSectionButtonData}) {
            tab->On = tab->SectionType == _section;
            tab->UnclaimedCount = GiftCountByType(GiftTypeOf(tab->SectionType));
        }
        const GiftType type = GiftTypeOf(_section);
        const bool puzzle = type == GiftType::Puzzle;
        const bool open = _gifts->CanSentGift(type) && (!puzzle || _album->CanSharePuzzles());
        // This loop only turns CanSend on; sends, claims and rebuilds turn it off. Dirtied is
        // raised just for rows that change, and the early continue leaves open rows untouched.
        for (const auto& row : _state.GiftListData) {
            if (row->CanSend || !row->User)
                continue;
            // A friend may get several puzzle gifts a day.
            if (open && (puzzle || !_gifts->WasGiftSent(type, row->User->UserId()))) {
                row->CanSend = true;
                row->Dirtied.Invoke();
            }
        }
        // The countdown appears only when the limit of the open section is used up, as until then
        // there is nothing to wait for.
        _state.TimeTillRefreshData.Disabled = _gifts->CanSentGift(type);
        _state.TimeTillRefreshData.Text = _state.TimeTillRefreshData.Disabled ? "" : SectionTimeHint(_section);
    }
    SetState(_state);
}

// A gift from someone who is no longer in the friend list has no row to claim it from, so the
// counts must leave it out.
bool GiftsController::HasFriendGift(const ReceivedGiftData& gift, const UserList& friends) const {
    return gift.User && std::ranges::any_of(
                            friends, [&](const auto& user) { return user && user->UserId() == gift.User->UserId(); });
}

// Takes no account of the ticket thresholds, unlike Gifts(), so a locked type can have a count
// here and still add nothing to GiftCount().
int GiftsController::GiftCountByType(GiftType type) {
    const UserList friends = _social->Friends();
    int count = 0;
    for (const auto& gift : _library->GetAll<ReceivedGiftData>())
        if (gift->Type == type && !IsTaken(*gift) && HasFriendGift(*gift, friends))
            ++count;
    return count;
}

// Returns the gifts the player could claim right now: not taken, from a present friend and of an
// unlocked type. ShowGifts and GiftCount both build on it, so a locked puzzle gift neither opens
// the window nor raises the badge.
std::vector<std::shared_ptr<ReceivedGiftData>> GiftsController::Gifts() {
    std::vector<std::shared_ptr<ReceivedGiftData>> gifts;
    const UserList friends = _social->Friends();
    if (friends.empty())
        return gifts;
    const int tickets = Tickets(*_library);
    for (const auto& gift : _library->GetAll<ReceivedGiftData>()) {
        if (IsTaken(*gift) || !HasFriendGift(*gift, friends))
            continue;
        if (gift->Type == GiftType::Puzzle && tickets < _gameSettings->UnlockPuzzleTickets)
            continue;
        if (gift->Type == GiftType::SuperGift && tickets < _settings->SuperGiftUnlockTickets)
            continue;
        gifts.push_back(gift);
    }
    return gifts;
}

int GiftsController::GiftCount() {
    return static_cast<int>(Gifts().size());
}

// The intervals are divided as whole numbers: 4320 minutes read as 3 days and 1440 as 24 hours,
// while 90 minutes would read as 1 hour because the rest is dropped.
std::string GiftsController::SectionHint(SectionType section) const {
    switch (section) {
    case SectionType::SuperGift:
        return Localize("CanSendGiftEveryDays", 1, _settings->SuperGiftMaxFriends,
                        _settings->SupergiftSendIntervalMinutes / 1440);
    case SectionType::Spins:
        return Localize("GiftSendingLimit", 1, _settings->EnergyMaxFriends, _settings->GiftSendIntervalMinutes / 60);
    case SectionType::Coins:
        return Localize("GiftSendingLimit", 1, _settings->CoinsMaxFriends, _settings->GiftSendIntervalMinutes / 60);
    case SectionType::Puzzle: return Localize("CanSendPuzzlesEveryDays", _settings->PuzzlesMaxFriends);
    }
    return Localize("GiftSendingLimit", 1, 1);
}

std::string GiftsController::SectionTimeHint(SectionType section) const {
    switch (section) {
    case SectionType::SuperGift: {
        const TimeSpan left = Countdown::Left(_gifts->TimeTillNext(true));
        // Total hours and not the hour of the day, since this wait can last for days: 2 days, 3
        // hours, 5 minutes and 9 seconds read as 51:05:09.
        const int hours = static_cast<int>(left.TotalHours());
        return Localize("GiftsRefreshes", Format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds()));
    }
    // These three share one countdown because the service keeps a single time of the last send for
    // all types but SuperGift.
    case SectionType::Spins:
    case SectionType::Coins:
    case SectionType::Puzzle:
        return Localize("GiftsRefreshes",
                        DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(_gifts->TimeTillNext(false))));
    }
    return "";
}

void GiftsController::SelectTab(const GiftTabButtonViewData& tab) {
    GoToSection(tab.SectionType);
}

// Sets just the section and the hint. The list, the tab marks and the countdown follow on the next
// OnUpdate, which also publishes the state.
void GiftsController::GoToSection(SectionType section) {
    _section = section;
    _state.GiftHintData.Title = SectionHint(_section);
}

void GiftsController::OnCantSend(const std::shared_ptr<GiftsItemViewData>& row) {
    const std::string next =
        row->Type == GiftType::SuperGift
            ? Localize("NextGiftInDays", _gifts->TimeTillNext(true).Days())
            : Localize("NextGiftIn",
                       DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(_gifts->TimeTillNext(false))));
    _alerts->ShowAlert(SectionHint(_section) + ". " + next, AlertType::Error);
}

void GiftsController::OnSend(const std::shared_ptr<GiftsItemViewData>& row) {
    if (!row->User)
        return;
    // A puzzle gift needs a choice of pieces, so the album takes over and nothing is sent or
    // marked here. _sharePuzzle goes along when the window was opened to share a piece, and is
    // empty otherwise.
    if (row->Type == GiftType::Puzzle) {
        const std::shared_ptr<UserData> user = row->User;
        _album->OpenSendInsteadOfGifts(SharePuzzleTo{user->UserId(), user->FbId, user->Name(), user->LocalizedName(),
                                                     _sharePuzzle, SharePuzzleSource::Gifts});
        return;
    }
    // A friend matches by user id or by Facebook id. The empty Facebook id is ruled out because
    // two friends without one would otherwise match each other, and the wrong row would be closed.
    std::vector<std::shared_ptr<GiftsItemViewData>>& list = ListOf(row->Type);
    const auto found = std::ranges::find_if(list, [&](const auto& item) {
        return item->User && (item->User->UserId() == row->User->UserId() ||
                              (!row->User->FbId.empty() && item->User->FbId == row->User->FbId));
    });
    // A friend who has left the list since the row was drawn gets nothing: the method ends before
    // the send.
    if (found == list.end())
        return;
    (*found)->CanSend = false;
    (*found)->Dirtied.Invoke();
    const std::shared_ptr<UserData> user = row->User;
    // The send and its record in the profile reach the device in one write.
    _dataLoader->SaveInOneWrite([&] { _gifts->SendGift(row->Type, user->UserId(), user->FbId); });
    const DateTime now = _clock->UtcNow();
    // The gift has gone out already; this adds a Facebook request for friends who have an id
    // there. The wait is shared by all friends: after a request at 10:00, gifts sent up to and
    // including 14:00 go without one.
    if (_facebook->HasFb() && !Strings::Trim(user->FbId).empty() &&
        _lastRequestSent + TimeSpan::FromHours(RequestDelayHours) < now) {
        _lastRequestSent = now;
        _facebook->SendGiftRequest({user->FbId});
    }
    // A send can use up the limit, which concerns the other rows as well. With a limit of 5, the
    // fifth send makes CanSentGift false and this rebuild closes the send button on each row of
    // the type.
    SetViewData();
}

void GiftsController::OnClaim(const std::shared_ptr<GiftsItemViewData>& row) {
    if (!row->User)
        return;
    const GiftType type = row->Type;
    const std::string userId = row->User->UserId();
    // Looked up from the library and not taken from the row's flag, so a second press on an
    // outdated row finds either the friend's next gift or null, and null ends the method before
    // anything is paid.
    const std::shared_ptr<ReceivedGiftData> gift = WaitingGift(userId, type);

    std::vector<std::shared_ptr<GiftsItemViewData>>& list = ListOf(type);
    const auto found =
        std::ranges::find_if(list, [&](const auto& item) { return item->User && item->User->UserId() == userId; });
    const bool listed = found != list.end();
    if (listed) {
        (*found)->CanClaim = false;
        (*found)->CanSend = false;
        _gifts->CountClaim();
    }
    // The pressed row can be an older object than the one in the list, so both are changed. When
    // they are the same object, the lines after the claim set its flags anew.
    row->CanClaim = false;
    row->Dirtied.Invoke();
    if (!gift || !listed)
        return;
    // Claim marks the gift as consumed first, so the WaitingGift call after it looks past this
    // gift. With two coin gifts from one friend, CanClaim becomes true again for the second.
    const GiftsService::Payout paid = _gifts->Claim(*gift, type);
    (*found)->CanSend = !_gifts->WasGiftSent(type, userId) && _gifts->CanSentGift(type);
    (*found)->CanClaim = WaitingGift(userId, type) != nullptr;
    (*found)->Dirtied.Invoke();
    // Remembered by value for the rest of the run, until a full sync shows that the server still
    // lists the gift with no claim waiting.
    _claimedDatas.push_back({gift->User->UserId(), type, gift->ReceivedAt});
    // Puzzle pieces are not a currency, so the album shows them and the currency animations are
    // passed over.
    if (type == GiftType::Puzzle)
        return _album->OpenClaim(PuzzleReceiveData{gift->User->FbId, gift->User->GetName(), gift->PuzzleDatas});
    // When Rolls is set, an Energy gift was paid in rolls, and the energy animation would show a
    // currency that the player did not get.
    _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Coins(paid.Coins), false);
    if (!paid.Rolls)
        _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Energy(paid.Energy), false);
}

// Rebuilds the rows first, because the caller may come while the window is closed and the flags
// are old. After that it takes the same path as a press on the row, including payment and
// animation.
bool GiftsController::ClaimGiftFrom(const std::string& userId, GiftType type) {
    SetViewData();
    const auto& list = ListOf(type);
    const auto row =
        std::ranges::find_if(list, [&](const auto& item) { return item->User && item->User->UserId() == userId; });
    if (row == list.end() || !(*row)->CanClaim)
        return false;
    OnClaim(*row);
    return true;
}

bool GiftsController::ShowGifts() {
    if (HasShown || _popups->HasAnyPopupUp())
        return false;
    const auto gifts = Gifts();
    const auto stats = _library->Get<GameStats>();
    if (gifts.empty() || !stats)
        return false;
    // Both ends are exclusive. With sessions that began around 10:00 and 18:00, a gift from 12:00
    // opens the window, while one from 18:05 came during play and does not.
    const bool arrivedWhileAway = std::ranges::any_of(gifts, [&](const auto& gift) {
        return gift->ReceivedAt > stats->LastSessionPlayTime && gift->ReceivedAt < stats->ThisSessionPlayTime;
    });
    if (!arrivedWhileAway)
        return false;
    // The value true reaches Open as its bool case, so closing the window goes on to the other
    // popups instead of the menu.
    _orchestrator->Open<GiftsController>(true);
    return true;
}

// Sets both ends of the span that ShowGifts tests. Other kinds of load return early, so they do
// not move the span in the middle of a session.
void GiftsController::OnLoadCompleted(const LoadCompletedSignal& signal) {
    if (signal.Type != LoadingType::Cache)
        return;
    if (const auto stats = _library->Get<GameStats>()) {
        stats->LastSessionPlayTime = stats->LastPlayTime;
        stats->ThisSessionPlayTime = ServerTime::Now();
    }
}

void GiftsController::OnServerSyncCompleted(const ServerSyncCompletedSignal& signal) {
    if (signal.Type != SyncType::Full)
        return;
    // Lets ShowGifts open the window once more, as the sync may have brought gifts that were not
    // there before.
    HasShown = false;
    // A claim that the server has taken and still lists can be claimed again; one that still waits cannot.
    for (const auto& gift : _library->GetAll<ReceivedGiftData>()) {
        if (gift->Consumed || _gifts->IsClaimWaiting(*gift))
            continue;
        // Goes through the gifts that are listed now, so a record whose gift has gone from the
        // library stays, where it matches nothing. SetViewData comes after the loop so that the
        // rows show what can be claimed again.
        std::erase_if(_claimedDatas, [&](const GiftCollectedData& claim) { return SameGift(claim, *gift); });
    }
    SetViewData();
}

// Open sets at most one of the two conditions, and each has its own way back: to whatever asked
// for the share, to the remaining popups, or to the menu. They are read before Dismiss because
// OnClose clears _sharePuzzle.
void GiftsController::CloseGifts() {
    if (_sharePuzzle) {
        Dismiss();
    } else if (_checkPopupsOnClose) {
        Dismiss();
        _infoMessenger->CheckAdditionalPopups();
    } else {
        _orchestrator->OpenAndClose<MenuController, GiftsController>();
    }
}
