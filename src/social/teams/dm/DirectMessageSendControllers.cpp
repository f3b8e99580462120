/*
 * Runs three popups: writing to one player, writing to the team, and giving a player an item. Each
 * controller turns a press into one call on the message service and blocks further presses with a
 * flag until the answer comes back through a WeakCallback. The two popups aimed at a player take
 * the recipient from the open parameters and dismiss themselves when there is none. The gift popup
 * builds its rows from what the player holds, checks again on the press, and takes the item from
 * the profile only once the send has succeeded.
 */
#include "social/teams/dm/DirectMessageSendControllers.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/text/CompositeFormat.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/bingo/BingoRecords.h"
#include "social/teams/bingo/BingoViews.h"
#include "social/teams/dm/DirectMessageService.h"
#include "social/teams/dm/DmInventory.h"
#include "social/teams/dm/DmSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_COMPONENT(SendGiftItemView);
REGISTER_COMPONENT(SendGiftItemGroupRow);
REGISTER_COMPONENT(SendGiftItemRow);
REGISTER_COMPONENT(SendGiftItemGroup);
REGISTER_COMPONENT(DirectMessageSendWindow);
REGISTER_COMPONENT(DirectMessageTeamSendWindow);
REGISTER_COMPONENT(DirectMessageGiftWindow);
REGISTER_SERVICE(DirectMessageSendController);
REGISTER_WINDOW_KIND(DirectMessageSend, {.SubPopup = true});
REGISTER_SERVICE(DirectMessageTeamSendController);
REGISTER_WINDOW_KIND(DirectMessageTeamSend, {.SubPopup = true});
REGISTER_SERVICE(DirectMessageGiftController);
REGISTER_WINDOW_KIND(DirectMessageGift, {.SubPopup = true});

namespace {

std::string SendText(std::string_view key) {
    return Localization::Instance().GetValue(key);
}

void SendAlert(SignalBus& signal, std::string text, AlertType type) {
    signal.Fire(ShowAlertSignal{std::move(text), type});
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing. It matches the
// stored type exactly, so a shared_ptr to MeUserData needs its own branch although it converts to
// one of UserData. Any other content gives null, and the callers then close their window.
std::shared_ptr<UserData> UserOf(const std::any& parameters) {
    if (const auto* user = std::any_cast<std::shared_ptr<UserData>>(&parameters))
        return *user;
    if (const auto* me = std::any_cast<std::shared_ptr<MeUserData>>(&parameters))
        return *me;
    return nullptr;
}

} // namespace

void SendGiftItemView::Render() {
    _visuals->SetActive(!State.IsEmpty);
    _amount->SetText(State.Amount);
    _look->SetGrey(State.CantSend);
    if (State.Type == SendGiftType::Bingo)
        if (SpritePtr picture = BingoCollectibleView::Picture(*_bingoSettings, State.Target))
            _icon->SetSprite(std::move(picture));
    if (State.Type == SendGiftType::Supply && !State.IsEmpty)
        _icon->SetSpriteNamed(BuildingEventPictures::Supply(State.Target));
    _icon->Object().SetActive(!State.IsEmpty);
    _send->SetActive(State.HaveButton && !State.CantSend);
    _greyed->SetActive(State.HaveButton && State.CantSend);
}

void SendGiftItemRow::Render() {
    _titlePart->SetActive(State.IsTitle);
    _title->SetText(State.Title);
    _info->SetText(State.InfoString);
    std::vector<SendGiftItemViewData> entries = State.Entries;
    // A short row is filled up with empty cells. If Slots were 4, a row of 2 entries would get 2
    // empty ones, which SendGiftItemView draws with its visuals and icon hidden.
    if (!State.IsTitle)
        while (entries.size() < Slots)
            entries.push_back({.IsEmpty = true});
    // A title row passes an empty list, so no cells appear under its heading.
    _entries->SetState(State.IsTitle ? std::vector<SendGiftItemViewData>{} : entries);
}

// Writing to one player.

void DirectMessageSendWindow::SetState(const ViewData& state) {
    _inputButtonView->SetState(state.InputButtonViewData);
    _userFrameView->SetState(state.UserFrameData);
    _userName->SetState(state.UserName);
}

void DirectMessageSendController::Open(const std::any& parameters) {
    // Set before the base opens the window, because OnOpen reads _user.
    _user = UserOf(parameters);
    WiredController::Open(parameters);
    if (!_user)
        Dismiss();
}

void DirectMessageSendController::OnWindowBound() {
    On("CLOSE", &DirectMessageSendController::Dismiss);
    On(EventSendPressed, &DirectMessageSendController::OnSendPressed);
}

void DirectMessageSendController::OnOpen() {
    // The lines below dereference the recipient. Open dismisses the window in this case, so
    // nothing needs to be shown.
    if (!_user)
        return;
    _inProgress = false;
    _state.UserFrameData = _userFrames->Of(_user);
    _state.UserName = {_messageService->GetName(*_user), false};
    SetState(_state);
}

void DirectMessageSendController::OnSendPressed(const DebugInputButtonViewData& input) {
    // Count carries the typed message here, despite its name; it is passed to SendDm as the text.
    if (input.Count.empty() || _inProgress || !_user)
        return;
    _inProgress = true;
    _messageService->SendDm(_user->UserId(), input.Count,
                            WeakCallback<bool>(this, &DirectMessageSendController::OnSent));
}

void DirectMessageSendController::OnSent(bool sent) {
    // A failed send keeps the window open and releases the flag, so the player can try again.
    if (!sent) {
        SendAlert(*_signal, SendText("DirectMessageSendFailed"), AlertType::Error);
        _inProgress = false;
        return;
    }
    // The flag stays set after a success, so presses are ignored while the window goes away;
    // OnOpen clears it for the next use.
    SendAlert(*_signal, SendText("DirectMessageSendSuccess"), AlertType::Normal);
    Dismiss();
}

// Writing to the whole team.

void DirectMessageTeamSendWindow::SetState(const ViewData& state) {
    _inputButtonView->SetState(state.InputButtonViewData);
}

void DirectMessageTeamSendController::OnWindowBound() {
    On("CLOSE", &DirectMessageTeamSendController::Dismiss);
    On(EventSendPressed, &DirectMessageTeamSendController::OnSendPressed);
}

void DirectMessageTeamSendController::OnOpen() {
    _inProgress = false;
    SetState(_state);
}

void DirectMessageTeamSendController::OnSendPressed(const DebugInputButtonViewData& input) {
    if (input.Count.empty() || _inProgress)
        return;
    const auto me = _data->Get<MeUserData>();
    _inProgress = true;
    _messageService->SendTeamDm({me ? me->UserId() : ""}, input.Count,
                                WeakCallback<bool>(this, &DirectMessageTeamSendController::OnSent));
}

void DirectMessageTeamSendController::OnSent(bool sent) {
    // Released for both outcomes: after a failure the window stays open for another attempt, after
    // a success it is dismissed.
    _inProgress = false;
    if (!sent)
        return SendAlert(*_signal, SendText("DirectMessageSendFailed"), AlertType::Error);
    SendAlert(*_signal, SendText("DirectMessageSendSuccess"), AlertType::Normal);
    Dismiss();
}

// Choosing a gift for a player.

void DirectMessageGiftWindow::SetState(const ViewData& state) {
    _giftViewGroup->SetState(state.GiftData);
    _noGifts->SetActive(state.GiftData.empty());
}

void DirectMessageGiftController::Open(const std::any& parameters) {
    _user = UserOf(parameters);
    WiredController::Open(parameters);
    if (!_user)
        Dismiss();
}

void DirectMessageGiftController::OnWindowBound() {
    On("CLOSE", &DirectMessageGiftController::Dismiss);
    On(SendGiftItemView::EventSend, &DirectMessageGiftController::OnSendItemClicked);
}

void DirectMessageGiftController::OnOpen() {
    if (!_user)
        return;
    // _state outlives a single opening, so without this the rows of the last recipient would stay
    // above the new ones.
    _state.GiftData.clear();
    AddBingoRows();
    AddSupplyRows();
    SetState(_state);
}

void DirectMessageGiftController::AddBingoRows() {
    const auto bingo = _data->Get<BingoEventCache>();
    if (!bingo)
        return;
    TimeSpan wait;
    // The wait is asked for once per recipient and gift type, so all cells of this section are
    // greyed together. The remaining time in wait is not needed until a press.
    const bool cantSend = !_messageService->CanGiftAgain(_user->UserId(), SendGiftType::Bingo, wait);
    std::vector<SendGiftItemViewData> entries;
    for (const SimpleBingoItem& held : bingo->Items) {
        BingoItem item;
        // Items used up, and those the settings do not find in the event's current item group, are
        // left out.
        if (held.Amount > 0 && _bingoSettings->GetItemById(bingo->ItemGroupId, held.Id, item))
            entries.push_back({.Amount = CompositeFormat("{0}x", held.Amount),
                               .HaveButton = true,
                               .CantSend = cantSend,
                               .Type = SendGiftType::Bingo,
                               .Target = item.ID,
                               .SubTarget = static_cast<int>(item.Type)});
    }
    AddRows(Localize("BingoEvent"), entries);
}

void DirectMessageGiftController::AddSupplyRows() {
    const auto profile = _data->Get<ProfileData>();
    if (!profile)
        return;
    const std::vector<DmInventory::Held> supplies = DmInventory::Supplies(*profile);
    // Returns before AddRows, so a player without supplies gets no building section title.
    if (supplies.empty())
        return;
    TimeSpan wait;
    const bool cantSend = !_messageService->CanGiftAgain(_user->UserId(), SendGiftType::Supply, wait);
    // The theme travels in SubTarget, where a bingo gift carries its item type instead. It is 0
    // when the profile has no building event data.
    const int theme = profile->BuildingEventData ? profile->BuildingEventData->Theme : 0;
    std::vector<SendGiftItemViewData> entries;
    for (const DmInventory::Held& supply : supplies)
        if (supply.Amount > 0)
            entries.push_back({.Amount = CompositeFormat("{0}x", supply.Amount),
                               .HaveButton = true,
                               .CantSend = cantSend,
                               .Type = SendGiftType::Supply,
                               .Target = supply.Id,
                               .SubTarget = theme});
    AddRows(SendText("GiftsBuildingTitle"), entries);
}

// Adds one title row and then the entries in chunks of COUNT_IN_ROW. If that were 4, 10 entries
// would give the ranges 0 to 4, 4 to 8 and 8 to 10; std::min keeps the last one inside the vector,
// and SendGiftItemRow pads it.
void DirectMessageGiftController::AddRows(std::string title, const std::vector<SendGiftItemViewData>& entries) {
    _state.GiftData.push_back(
        {.Title = std::move(title), .InfoString = SendText("DirectMessageGiftInfo"), .IsTitle = true});
    for (size_t first = 0; first < entries.size(); first += COUNT_IN_ROW) {
        const size_t end = std::min(entries.size(), first + COUNT_IN_ROW);
        _state.GiftData.push_back({.Entries = {entries.begin() + static_cast<std::ptrdiff_t>(first),
                                               entries.begin() + static_cast<std::ptrdiff_t>(end)}});
    }
}

// The entry is a snapshot from when the rows were built, so the wait and the held amount are both
// checked again here before anything is sent.
void DirectMessageGiftController::OnSendItemClicked(const SendGiftItemViewData& entry) {
    if (_sendingInProgress || !_user || _user->UserId().empty())
        return;
    const std::string recipient = _user->UserId();
    // Unlike the greyed state of the cells, this check uses the time left, to tell the player how
    // long to wait.
    if (TimeSpan wait; !_messageService->CanGiftAgain(recipient, entry.Type, wait))
        return SendAlert(
            *_signal, CompositeFormat(SendText("GiftsRefreshes"), DateTimeExtensions::ToPrettyTimeString(wait, false)),
            AlertType::Error);
    const auto profile = _data->Get<ProfileData>();
    // Stays 0 when there is no profile, so a bingo or supply gift then ends in the failure alert
    // below. A gift of any other type closes the window without an alert.
    int held = 0;
    if (entry.Type == SendGiftType::Supply && profile)
        held = DmInventory::SupplyAmount(*profile, entry.Target);
    else if (entry.Type == SendGiftType::Bingo && profile)
        held = DmInventory::BingoItemAmount(*profile, entry.Target);
    else if (entry.Type != SendGiftType::Supply && entry.Type != SendGiftType::Bingo)
        return Dismiss();
    if (held <= 0)
        return SendAlert(*_signal, SendText("DirectMessageGiftFailed"), AlertType::Error);

    const DirectGift gift{entry.Type, entry.Target, entry.SubTarget};
    // SubTarget has to be read by gift type: a BingoItemType for bingo, a plain theme number for a
    // supply.
    const std::string type = entry.Type == SendGiftType::Bingo ? ToString(static_cast<BingoItemType>(gift.SubTarget))
                                                               : std::to_string(gift.SubTarget);
    const std::string gifts =
        "{ID: " + std::to_string(gift.Target) + (entry.Type == SendGiftType::Supply ? "" : ", Type: " + type) + ")},";
    // The flag outlasts the window. OnOpen does not clear it, so reopening before the answer
    // arrives cannot send the same last item twice; only OnGiftSent releases it.
    _sendingInProgress = true;
    // Entry, recipient and text are captured by value. The answer may arrive after the window was
    // opened for someone else, when _user has changed and the rows behind the entry reference have
    // been cleared.
    _messageService->SendGift(recipient, {gift}, WeakCallback<bool>(this, [this, entry, recipient, gifts](bool sent) {
                                  OnGiftSent(sent, entry, recipient, gifts);
                              }));
    // Closes without waiting for the answer; OnGiftSent reports the outcome by an alert.
    Dismiss();
}

// Finishes a send after the window was dismissed, so it works from its arguments and not from
// _user or _state. On failure the inventory and the gift history stay untouched.
void DirectMessageGiftController::OnGiftSent(bool sent, SendGiftItemViewData entry, std::string recipient,
                                             std::string gifts) {
    _sendingInProgress = false;
    if (!sent)
        return SendAlert(*_signal, SendText("DirectMessageGiftFailed"), AlertType::Error);
    _events->Enqueue("direct-message-gift-sent",
                     Json::Object({{"UserSentTo", recipient}, {"GiftType", ToString(entry.Type)}, {"Gifts", gifts}}));
    // The profile is fetched anew because it may have changed during the send. Each send gives
    // away one item, hence the -1 whatever the amount held.
    if (const auto profile = _data->Get<ProfileData>()) {
        if (entry.Type == SendGiftType::Supply)
            DmInventory::AddSupply(*profile, entry.Target, -1);
        else
            DmInventory::AddBingoItem(*profile, entry.Target, -1);
    }
    // Fired after the deduction, so listeners that read the inventory find the reduced amount.
    _signal->Fire<DmGiftInteractedSignal>();
    // Only successful gifts enter the history, with the recipient and type that the wait is asked
    // for by.
    if (const auto cache = _data->Get<DmCache>())
        cache->SentGiftHistory.push_back({recipient, entry.Type, ServerTime::Now().ToUnixTimestamp()});
    SendAlert(*_signal, SendText("DirectMessageGiftSuccess"), AlertType::Normal);
}
