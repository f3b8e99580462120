/*
 * Draws the window where cars are set to work. TolGetToWorkWindow::SetState splits the
 * controller's data among its children, and the user, button and car views then apply their own
 * part in Render. The views keep no state beyond what they were last given, apart from the car's
 * animator, which is triggered rather than set.
 */
#include "treeoflife/windows/getwork/TolGetToWorkWindow.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/currency/PlayerCurrency.h"
#include "economy/CurrencyIcons.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TolGetToWorkUserView);
REGISTER_COMPONENT(TolGetToWorkButtonView);
REGISTER_COMPONENT(TolGetToWorkCarView);
REGISTER_COMPONENT(TolGetToWorkWindow);

void TolGetToWorkUserView::Render() {
    _picture->SetState(State.UserImage);
    _powerPanel->SetActive(State.ShowPower);
    _power->SetText(State.Power);
    _name->SetText(State.UserName);
}

void TolGetToWorkButtonView::Render() {
    _collectTitle->SetText(State.CollectTitle);
    _collectActive->SetActive(State.CollectActive);
    // On and off objects are switched as opposites, so exactly one of the pair is active; the
    // speedup pair below works the same way.
    _collectInactive->SetActive(!State.CollectActive);
    _speedupCost->SetText(State.SpeedupCost);
    _speedupActive->SetActive(State.SpeedupActive);
    _speedupInactive->SetActive(!State.SpeedupActive);
    _speedupPanel->SetActive(State.SpeedupAvailable);
    _startPanel->SetActive(State.StartButtonAvailable);
    // The icon is looked up only for a visible panel with a real currency, which spares a
    // synchronous load. If the load yields nothing, the previous sprite stays.
    if (State.SpeedupAvailable && State.SpeedupCurrency != CurrencyType::None) {
        if (const auto sprite = _sprites->GetOrLoadSync(CurrencyIcons::GetSmallIconPath(State.SpeedupCurrency)))
            _speedupCurrency->SetSprite(sprite->Sprite);
    }
}

void TolGetToWorkCarView::Render() {
    // A trigger needs both a name and Ready. The controller's push with Ready false therefore
    // plays nothing, and the following one with Ready true starts the jump.
    if (!State.Animation.empty() && State.Ready)
        _animator->SetTrigger(State.Animation);
}

// Every child gets its data on each call, changed or not; a new member of the view data needs a
// line here to reach the screen.
void TolGetToWorkWindow::SetState(const ViewData& state) {
    _goodsTitle->SetState(state.GoodsTitle);
    _carAmountShort->SetState(state.CarAmountShortData);
    _carAmountLong->SetState(state.CarAmountLongData);
    _time->SetState(state.TimeData);
    _decrease->SetState(state.DecreaseButtonData);
    _increase->SetState(state.IncreaseButtonData);
    _start->SetState(state.StartButtonData);
    _speedup->SetState(state.SpeedupButtonData);
    _itemIcon->SetState(state.ItemIconData);
    _itemAmount->SetState(state.ItemAmountData);
    _car->SetState(state.CarViewData);
    _home->SetState(state.HomeData);
    _visitor->SetState(state.VisitorData);
    _timeLeftPanel->SetState(state.TimeLeftPanelData);
    _buttonPanel->SetState(state.ButtonPanelData);
}
