/*
 * Fills the gifts window from data that was prepared elsewhere; nothing here decides what can be
 * sent or claimed. GiftsWindow::SetState hands each part of the window's data to the child that
 * shows it, and each child's Render then turns its own state into texts and visible parts. The row
 * view holds the most logic: it picks one of three buttons and words the title by the gift's type.
 */
#include "social/friends/gifts/GiftsWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "social/friends/gifts/GiftsController.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(GiftTabButtonView);
REGISTER_COMPONENT(GiftsItemView);
REGISTER_COMPONENT(GiftsGroupView);
REGISTER_COMPONENT(GiftUseAllView);
REGISTER_COMPONENT(GiftInviteView);
REGISTER_COMPONENT(GiftHintView);
REGISTER_COMPONENT(GiftsWindow);

namespace {

/// The name of what a row's gift is, as it follows an amount.
std::string KindName(GiftType type, bool boardGame, bool plural) {
    // Every type but Energy reads as coins. Puzzle rows don't reach this function, since Render
    // words them itself.
    if (type != GiftType::Energy)
        return Localize("Coins");
    if (boardGame)
        return Localize(plural ? "Dices" : "Dice");
    return Localize(plural ? "Spins" : "Spin");
}

} // namespace

void GiftTabButtonView::Render() {
    _on->SetActive(State.On);
    _title->SetText(State.Title);
    _bubble->SetActive(State.UnclaimedCount > 0);
    _count->SetText(Format("{}", State.UnclaimedCount));
}

void GiftsItemView::Render() {
    // A row without frame data leaves the frame as it was.
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    // Tags go off before the name is set, so markup characters in a player's name show as plain
    // text.
    _name->SetTagsEnabled(false);
    _name->SetText(State->User ? State->User->GetName() : "");
    _level->SetText(Format("{}", State->PlayerLevel));
    // Exactly one of the three buttons shows, and a claim wins: with both CanSend and CanClaim
    // true, only the claim button is active.
    _send->SetActive(State->CanSend && !State->CanClaim);
    _claim->SetActive(State->CanClaim);
    _greyed->SetActive(!State->CanSend && !State->CanClaim);
    _countdown->SetActive(false);
    _title->SetColor(State->TitleColor);
    const std::string amount = NumberExtensions::PrettyString(State->Amount);
    if (State->Type == GiftType::Puzzle)
        _title->SetText(Localize(State->CanClaim ? "SendPuzzlePieces" : "GiftPuzzlePieces"));
    else if (State->CanClaim)
        _title->SetText(Localize("SentYou", KindName(State->Type, State->BoardGameGroup, false), amount));
    else
        _title->SetText(
            Localize("GiftFree", amount + " " + KindName(State->Type, State->BoardGameGroup, State->Amount > 1)));
}

void GiftUseAllView::Render() {
    _active->SetActive(State.Active);
    _inactive->SetActive(!State.Active);
}

void GiftInviteView::Render() {
    if (_universal)
        _universal->SetState(State.UniversalButtonData);
}

void GiftHintView::Render() {
    _title->SetText(State.Title);
}

void GiftsWindow::SetState(const ViewData& state) {
    _coinTab->SetState(state.CoinSectionButtonData);
    _spinTab->SetState(state.SpinSectionButtonData);
    _puzzleTab->SetState(state.PuzzleSectionButtonData);
    _superGiftTab->SetState(state.SuperGiftSectionButtonData);
    // Rows compare by pointer, so the list is set again only when it holds other row objects or
    // another order; a row changed in place counts as the same.
    if (_list->States != state.GiftListData)
        _list->SetState(state.GiftListData);
    _collectAll->SetState(state.CollectAllData);
    _logIn->SetState(state.LogInData);
    _invite->SetState(state.InviteData);
    _hint->SetState(state.GiftHintData);
    _extraBackground->SetState(state.ExtraBackground);
    _countdown->SetState(state.TimeTillRefreshData);
}
