/*
 * Copies chest information from view data into the widgets of the window. The window hands one set
 * of data to the regular panel and one to the event panel; each panel passes its parts on to its
 * cards, prizes, texts, buttons and chest picture, whose Render methods write the labels and
 * images.
 */
#include "game/collectibles/chests/info/ChestInfoWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(ChestCardInfoView);
REGISTER_COMPONENT(ChestPrizeInfoView);
REGISTER_COMPONENT(ChestCardInfoGroup);
REGISTER_COMPONENT(ChestPrizeInfoGroup);
REGISTER_COMPONENT(ChestView);
REGISTER_COMPONENT(ChestInfoTypeView);
REGISTER_COMPONENT(ChestInfoWindow);

void ChestCardInfoView::Render() {
    _cardTitle->SetText(State.CardTitle);
    _amount->SetText(State.Amount);
    _amount->SetColor(State.RarityTextColor);
    _cardImage->SetSprite(State.CardImage);
    // Optional child: a template without this label still works, so one view class serves cards
    // with and without the extra amount.
    if (_eventAmount)
        _eventAmount->SetText(State.MultipliedAmount);
}

void ChestPrizeInfoView::Render() {
    _title->SetText(State.Title);
    // An empty title hides its whole object instead of leaving a blank label.
    _title->Object().SetActive(!State.Title.empty());
    _amount->SetText(State.Amount);
    _image->SetSprite(State.Image);
    if (_multipliedAmount)
        _multipliedAmount->SetText(State.MultipliedAmount);
}

void ChestView::Render() {
    _imageBot->SetSprite(State.BotSprite);
    _imageTopClosed->SetSprite(State.TopClosedSprite);
    _imageTopOpen->SetSprite(State.TopOpenSprite);
}

void ChestInfoTypeView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _chestCards->SetState(state.CardsDatas);
    _chestPrizes->SetState(state.PrizeDatas);
    _title->SetState(state.TitleData);
    _chestView->SetState(state.ChestViewData);
    _buyButton->SetState(state.BuyButtonData);
    // The price lies under the buy button in the template, at "Buy/Price", but has its own data,
    // so both must be set.
    _price->SetState(state.PriceData);
    _claimText->SetState(state.ClaimText);
    _claimButton->SetState(state.ClaimButtonData);
    _lockedButton->SetState(state.LockedButtonData);
}

void ChestInfoWindow::SetState(const ViewData& state) {
    _regular->SetState(state.RegularData);
    _event->SetState(state.EventData);
}
