/*
 * Draws the board's window from the records the controller fills, and turns taps, holds and
 * finished animations back into window events. BoardGameWindow::SetState hands the child views
 * their records; in the board's section many of the same records also go to a second footer. The
 * order items wait out their clips before they report, while the card sends its clip's length and
 * leaves the waiting to the controller. Running waits and loads are held in Async members, so that
 * a view can cancel them when it is disabled, reset or given other content.
 */
#include "game/boardgame/window/BoardGameWindow.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/rewards/EventRewardRows.h"
#include "game/boardgame/BoardSortingOrder.h"
#include "game/boardgame/BoardTranslators.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "shell/mechanic/MechanicFault.h"
#include "shell/players/UserFrameView.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/views/ViewContracts.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/SortingOrder.h"
#include "ui/windows/WiredWindow.h"

#include <cmath>

REGISTER_COMPONENT(BoardGameWindow);
REGISTER_COMPONENT(BoardGameRollButtonView);
REGISTER_COMPONENT(BoardGameRollDisplayView);
REGISTER_COMPONENT(BoardGameRollTextView);
REGISTER_COMPONENT(BoardGameOrdersDisplayView);
REGISTER_COMPONENT(BoardGameLoadingView);
REGISTER_COMPONENT(BoardProgressItemView);
REGISTER_COMPONENT(BoardProgressItemGroup);
REGISTER_COMPONENT(BoardProgressView);
REGISTER_COMPONENT(BoardProgressPanelView);
REGISTER_COMPONENT(BoardGameCardRewardView);
REGISTER_COMPONENT(BoardGameCardCurrencyView);
REGISTER_COMPONENT(BoardGameRewardPreviewView);
REGISTER_COMPONENT(RollBetButtonView);
REGISTER_COMPONENT(BoardRollBetView);
REGISTER_COMPONENT(RollBetInfoBubble);
REGISTER_COMPONENT(BoardGameVictimView);

void BoardGameRollButtonView::OnCreated() {
    // Only the board's section moves with the sections. Outside its group the board is a window over them, which a
    // scroll behind it, as by the footer beneath its panel, leaves in place: a tap on Roll then must roll.
    if (!_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        return;
    _signals->Subscribe<OnSectionScrollBeginSignal>(this, &BoardGameRollButtonView::OnScrollBegin);
    _signals->Subscribe<OnSectionScrollDoneSignal>(this, &BoardGameRollButtonView::OnScrollDone);
}

void BoardGameRollButtonView::OnPointerDown(const PointerEvent&) {
    if (_blocked)
        return;
    _pressed = true;
    _holdTime = 0;
}

void BoardGameRollButtonView::OnPointerUp(const PointerEvent&) {
    // A release while blocked is swallowed: no roll is sent, and the block is lifted for the next
    // press.
    if (std::exchange(_blocked, false))
        return;
    // A longer hold has already asked for rolls by themselves from Update, so its release must not
    // add a single roll.
    if (_holdTime < BoardGameController::HoldToSpin)
        Dispatch("PressedEvent");
    _holdTime = 0;
    _pressed = false;
}

void BoardGameRollButtonView::Update() {
    if (!_pressed)
        return;
    _holdTime += Time::Delta();
    if (_holdTime > BoardGameController::HoldToSpin)
        Dispatch("EnableAutoSpin");
}

void BoardGameRollButtonView::Dispatch(const char* subtype) {
    DispatchToWindow(Object(), subtype, std::any());
}

void BoardGameRollButtonView::OnScrollBegin(const OnSectionScrollBeginSignal&) {
    _holdTime = 0;
    _pressed = false;
    _blocked = true;
}

void BoardGameRollDisplayView::Render() {
    _amount->SetText(State->RollAmount);
}

// Only chooses which label shows. The words come from UpdateTexts, which runs when the clock
// reaches a new second.
void BoardGameRollTextView::Render() {
    using enum BoardGameRollTextState;
    _singleText->Object().SetActive(State->TextState != None && State->TextState != LessThanMax);
    _double->SetActive(State->TextState == LessThanMax);
}

void BoardGameRollTextView::Update() {
    if (!State)
        return;
    // Going from 12.98 to 13.01 turns the whole second from 12 to 13 and rewrites the texts;
    // further frames within second 13 do not. The start value of -1 makes the first frame with a
    // record write them.
    if (const auto second = static_cast<int64_t>(std::floor(Time::Now())); second != _lastSecond) {
        _lastSecond = second;
        UpdateTexts();
    }
    ObjectUIView::Update();
}

void BoardGameRollTextView::UpdateTexts() {
    const std::string left = DateTimeExtensions::ToPrettySimpleTime(State->RollGainTime - ServerTime::Now());
    const std::string refill = Localize("RollsIn", State->RefillAmount, left);
    switch (State->TextState) {
        using enum BoardGameRollTextState;
    case Max:
        // This text has no countdown, so it is written only on entering the state; the states that
        // show the refill time are written again every second.
        if (_lastTextState != Max)
            _singleText->SetText(Localize("BoardGameEnableAutoRoll"));
        break;
    case LessThanMax:
        _singleText->SetText(Localize("BoardGameEnableAutoRoll"));
        _doubleTextTimer->SetText(refill);
        break;
    case AutoRoll: _singleText->SetText(State->MaxRolls ? "" : refill); break;
    case Min: _singleText->SetText(refill); break;
    default: break;
    }
    _lastTextState = State->TextState;
}

void BoardGameOrdersDisplayView::Render() {
    _progressFill->SetFillAmount(State->BarFill);
    _text->SetText(State->Text);
}

void BoardProgressItemView::Render() {
    _amount->SetText(Format("{}/{}", State.Amount, State.RequiredAmount));
    if (State.CollectibleId != _currentCollectibleId) {
        GiveBackPicture();
        if (const auto name = OrderItemTranslator::Instance().Translate(State.CollectibleId)) {
            _currentCollectibleId = State.CollectibleId;
            // Marked before the load ends, so that a change of collectible during it lets
            // GiveBackPicture through to cancel the load.
            _holdsPicture = true;
            _loading = ShowPicture(std::string(name->Value()));
        }
    }
    _animation = Animate(State.AnimType);
}

void BoardProgressItemView::UpdateOrderAmount() {
    // With 2 of 5 in, it shows 3/5. The record is left alone, so the next render writes whatever
    // amount the record holds by then.
    _amount->SetText(Format("{}/{}", State.Amount + 1, State.RequiredAmount));
}

/// The pictures go and the loading prop stands in, once for the picture held, however often the item renders.
void BoardProgressItemView::GiveBackPicture() {
    if (!std::exchange(_holdsPicture, false))
        return;
    // Cancelled first, or a load finishing late would put the old picture back and hide the
    // loading prop.
    _loading.Cancel();
    for (Image* picture : {&*_icon, &*_addIcon}) {
        picture->Object().SetActive(false);
        picture->SetSprite(nullptr);
    }
    _loadingProp->SetActive(true);
}

// The name is taken by value because the coroutine outlives the caller's temporary string while
// the sprite loads. Without a sprite it ends with the pictures still hidden and the loading prop
// in place.
Async<> BoardProgressItemView::ShowPicture(std::string name) {
    SpritePtr sprite = co_await CataloguedSpriteAtlasRefHolder::LoadSprite({BoardItemBundle, name});
    if (!sprite)
        co_return;
    for (Image* picture : {&*_icon, &*_addIcon}) {
        picture->SetSprite(sprite);
        picture->Object().SetActive(true);
    }
    _loadingProp->SetActive(false);
}

/// An added item reports when it is the one that counts; a moving one always, once the exit before it has played.
Async<> BoardProgressItemView::Animate(ProgressItemAnim anim) {
    // A missing clip counts as zero seconds, so the report still comes and the order's phase can
    // still end.
    const auto length = [this](std::string_view clip) { return _animator->FindClipLength(clip).value_or(0.f); };
    switch (anim) {
        using enum ProgressItemAnim;
    case AddAndExit:
    case Add: {
        const bool exits = anim == AddAndExit;
        _animator->SetTrigger(exits ? "AddAndExit" : "Add");
        if (!State.OnlyOne)
            co_return;
        co_await Delay(length(exits ? "OrderItemAddAndExit" : "OrderItemAdd"));
        co_return Report(true);
    }
    case Move:
        co_await Delay(length("OrderItemAddAndExit"));
        _animator->SetTrigger("Move");
        co_await Delay(length("OrderItemMove"));
        co_return Report(State.AllDone);
    default: _animator->SetTrigger("Idle");
    }
}

void BoardProgressItemView::Report(bool done) {
    DispatchToWindow(Object(), "PROGRESS_ITEM_ANIM_DONE", done);
}

void BoardProgressView::Render() {
    // With 2 of 4 the fill is 0.5 * 0.8 + 0.1, which is 0.5; with 4 of 4 it is 0.9. The cast keeps
    // the fraction, and a maximum of zero gives the empty bar's 0.1 without dividing.
    _fill->SetFillAmount(State.Max > 0 ? static_cast<float>(State.Current) / State.Max * 0.8f + 0.1f : 0.1f);
    _amount->SetText(Format("{}/{}", State.Current, State.Max));
}

void BoardProgressPanelView::Render() {
    _itemGroup->SetState(State->Items);
    _progressView->SetState(State->ProgressData);
}

void BoardGameCardCurrencyView::Render() {
    for (SceneObject* entry : Object().Children())
        entry->SetActive(State.Jackpot ? entry->Name() == "Jackpot" : entry->Name() == ToString(State.Type));
}

void BoardGameCardRewardView::Render() {
    _rewards->SetState(State->RewardsData);
    _animCurrency->SetState(State->WonPrize);
    _collectButton->SetState(State->CollectButtonData);
    _story->SetText(State->Story);
    const auto length = [this](std::string_view clip) {
        // A clip of 0.3 seconds, or a missing one, counts as 0.5, while one of 1.2 stays 1.2. This
        // is the length the report carries, so it also sets how long the card is waited for.
        return std::max(MinAnimationLength, _animator->FindClipLength(clip).value_or(0.f));
    };
    switch (State->AnimType) {
    case CardRewardAnimType::Appear:
        _animator->SetTrigger("Appear");
        _report = Report("BOARDGAME_CARD_APPEAR", length("CardAppear"));
        break;
    case CardRewardAnimType::Disappear:
        _animator->SetTrigger("Disappear");
        _report = Report("BOARDGAME_CARD_DISAPPEAR", length("CardDisappear"));
        break;
    default: _animator->ResetTrigger("Appear"); _animator->ResetTrigger("Disappear");
    }
}

// The event goes out a frame later, once the Render that started it is over, so the window is not
// called back in the middle of drawing. The name is held by value to last across that wait.
Async<> BoardGameCardRewardView::Report(std::string event, float seconds) {
    co_await NextFrame();
    DispatchToWindow(Object(), event, seconds);
}

void BoardGameRewardPreviewView::Render() {
    _title->SetText(State->Title);
    _rewards->SetState(State->Rewards);
}

void BoardGameWindow::SetState(const ViewData& state) {
    _rollPointer->SetState(state.RollPointerData);
    _rollDisplay->SetState(state.RollDisplayData);
    _rollDisplayAuto->SetState(state.AutoRollDisplayData);
    _boardProgressPanel->SetState(state.LevelProgressData);
    _cardRewardPopup->SetState(state.CardRewardPopup);
    _mapButton->SetState(state.MapButtonData);
    _boardGameLoadingView->SetState(state.BoardGameLoadingViewData);
    _boardGameOrdersDisplayView->SetState(state.OrdersDisplayViewData);
    _disableFooter->SetState(state.DisableFooter);
    _disableHeader->SetState(state.DisableHeader);
    _boardGameRewardPreviewView->SetState(state.BoardGameRewardPreviewViewData);
    _disableAutoSpinButton->SetState(state.DisableAutoButton);
    _boardGameRollTextView->SetState(state.RollTextView);
    _disableOutOfRoll->SetState(state.DisableOutOfRoll);
    _specialOfferButton->SetState(state.SpecialOfferButtonViewData);
    _altFooter->SetState(state.AltFooter);
    if (_fault->Hides())
        HideFooter();
    _victimView->SetState(state.VictimData);
    _boardCanvas->SetSortingOrder(state.BoardGameGroup ? SortingOrder::Badges : SortingOrder::PopupBackground);
    // The board's controls share the badges' place in the section; the card it pays stands just above them.
    _cardCanvas->SetOverrideSorting(state.BoardGameGroup);
    _cardCanvas->SetSortingOrder(SortingOrder::Badges + 1);
    // The victim lies beneath the board's picture, which the token on the top row stands in.
    _victimCanvas->SetOverrideSorting(state.BoardGameGroup);
    _victimCanvas->SetSortingOrder(BoardSortingOrder::Victim);
    // Outside the group the section's views below are handed no record, which is one reason why
    // BoardGameRollTextView::Update checks for a null State.
    if (!state.BoardGameGroup)
        return;
    _altRollPointer->SetState(state.RollPointerData);
    _altRollDisplay->SetState(state.RollDisplayData);
    _altRollDisplayAuto->SetState(state.AutoRollDisplayData);
    _altMapButton->SetState(state.MapButtonData);
    _altOrdersDisplay->SetState(state.OrdersDisplayViewData);
    _altAutoRollVisuals->SetState(state.DisableAutoButton);
    _altRollText->SetState(state.RollTextView);
    _rollBetView->SetState(state.RollBetView);
    _rollBetInfoBubble->SetState(state.RollBetInfoBubble);
    SetEventPanels(state);
}

// Only the graphics are switched off while the objects stay active, so GetAction can still find
// the roll button.
void BoardGameWindow::HideFooter() {
    for (const SceneObject* footer : {&_disableFooter->Object(), &_altFooter->Object()})
        for (Graphic* graphic : footer->GetComponentsInChildren<Graphic>())
            graphic->SetEnabled(false);
}

// A panel is made the first time it is to be shown; until then a hidden one costs nothing but the
// check. Once made it is kept and takes each later state, shown or not, so the record that turns
// it inactive reaches it too.
template <class TView>
void BoardGameWindow::SetPanelState(Ref<TView>& view, const typename TView::ViewData& state, bool shown,
                                    std::string_view path, SceneObject& slot) {
    if (!view) {
        if (!shown)
            return;
        view = _templates->Instantiate(path, slot).RequireComponent<TView>();
        InitializeChildren();
    }
    view->SetState(state);
}

void BoardGameWindow::SetEventPanels(const ViewData& state) {
    SetPanelState(_simpleEventPanel, state.SpinnerSimpleEventData, state.SpinnerSimpleEventData.Active,
                  "pieces/SimpleEventPanel", *_simpleEventSlot);
    SetPanelState(_tieredEventPanel, state.SpinnerTieredEventData, state.SpinnerTieredEventData.Active,
                  "pieces/TieredEventPanel", *_tieredEventSlot);
}

std::unique_ptr<IAutomationAction> BoardGameWindow::GetAction(std::string_view target) {
    if (target == "ROLL") {
        // The first button in view wins. Collect leads because, while the card shows, the flow
        // goes on only after OnCollectCardPressed.
        for (SceneObject* button : {&*_collectButton, &*_altRollButton, &*_rollButton})
            if (button->IsActiveInHierarchy())
                return std::make_unique<PressOnProp>(*button);
        return std::make_unique<IdleAction>();
    }
    if (SceneObject* close = Object().FindDeep("Close"); close && close->IsActiveInHierarchy())
        return std::make_unique<PressOnProp>(*close);
    return std::make_unique<IdleAction>();
}

/// A button that cannot change the bet still answers, with an alert of why not.
void RollBetButtonView::Render() {
    _fade->SetAlpha(State.Clickable ? 1.f : 0.5f);
}

void BoardRollBetView::OnCreated() {
    _showAnimationLength = _animator->FindClipLength("MaxBetInfoShow").value_or(0.f);
}

void BoardRollBetView::Render() {
    // Nudging stops on every render. With the super bet offered, WaitForShow allows it again after
    // the length of the show clip, so the two animations do not overlap; otherwise Reset keeps it
    // off.
    _canAnimate = false;
    if (State->SuperBetPanel)
        _showWait = WaitForShow();
    else
        Reset();
    _decreaseBetButton->SetState(State->DecreaseButtonData);
    _increaseBetButton->SetState(State->IncreaseButtonData);
    _timeout = State->SuperBetAnimationTimeout;
    _chooseBetAmount->SetText(State->SelectedBetTitle);
    _chooseBetMax->SetText(State->MaxBetTitle);
    _maxBetSelected->SetActive(State->MaxBet);
    _superBetInfo->SetActive(State->SuperBetPanel);
}

Async<> BoardRollBetView::WaitForShow() {
    co_await Delay(_showAnimationLength);
    _canAnimate = true;
}

void BoardRollBetView::Reset() {
    // Without this a wait still pending would set _canAnimate again after the reset.
    _showWait.Cancel();
    _canAnimate = false;
    _animator->ResetTrigger("Animate");
}

void BoardRollBetView::Update() {
    ObjectUIView::Update();
    if (!_canAnimate)
        return;
    if (_nudge.Due(_timeout))
        _animator->SetTrigger("Animate");
}

void RollBetInfoBubble::Render() {
    _superBetTitle->SetText(State->Title);
    if (State->AnimationState == RollBetBubbleState::ForceEnd)
        return Finish();
    // Any other state changes only the title; a bubble already open goes on to its own end.
    if (State->AnimationState != RollBetBubbleState::Play)
        return;
    _specialBubble->SetActive(true);
    _animator->SetEnabled(true);
    // Only the first announcement plays the opening. One that comes 3 seconds into the 4 second
    // delay leaves the open bubble as it is and moves its close to 7 seconds after the first.
    if (!_delayInProgress) {
        _delayInProgress = true;
        _animator->ResetTrigger("OpenSuper");
        _animator->SetTrigger("OpenSuper");
    }
    // A second announcement keeps the bubble open for longer.
    _hide = HideLater();
}

Async<> RollBetInfoBubble::HideLater() {
    co_await Delay(SuperBetDelay);
    // Written back into the record, so that a later render of it does not announce the same bet
    // again.
    State->AnimationState = RollBetBubbleState::None;
    // Finish may have cleared the flag during the wait; the bubble is then closed already and must
    // not get a closing trigger.
    if (std::exchange(_delayInProgress, false))
        _animator->SetTrigger("CloseSuper");
}

void RollBetInfoBubble::Finish() {
    _animator->ResetTrigger("OpenSuper");
    _animator->ResetTrigger("CloseSuper");
    _specialBubble->SetActive(false);
    _animator->SetEnabled(false);
    _delayInProgress = false;
}

void RollBetInfoBubble::OnDisable() {
    _hide.Cancel();
    Finish();
}

void BoardGameVictimView::OnCreated() {
    // State is read at the tap, not when the handler is added, so the record sent is the one now
    // shown.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, OnVictimClicked, State); });
}

void BoardGameVictimView::Render() {
    if (State->UserId.empty())
        return;
    // The coins are written on every render, since they can change while the victim stays the
    // same. The frame, name and level are written only when the user id changes, so a change to
    // them alone is not drawn.
    _coinsText->SetText(NumberExtensions::PrettyString(State->Coins));
    if (State->UserId == _userId)
        return;
    _userId = State->UserId;
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _username->SetText(State->Name);
    _level->SetText(Format("{}", State->Level));
}
