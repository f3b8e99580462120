#pragma once

#include "engine/input/PointerHandlers.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "game/spinner/window/SpinBetViews.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"

class AdButtonView;
class Button;
class Animator;
class Canvas;
class CanvasGroup;
class ConfigManifestService;
class EventPanelCustomRewardGroup;
class EventSimpleRewardGroup;
class Image;
class Label;
class SceneObject;
class SignalBus;
class Templates;
struct OnSectionScrollBeginSignal;
struct OnSectionScrollDoneSignal;

/// A tap rolls once; a hold of `HoldToSpin` seconds or more asks, frame by frame, for rolls by themselves.
class BoardGameRollButtonView final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void OnCreated() override;
    void Update() override;
    void Dispatch(const char* subtype);
    void OnScrollBegin(const OnSectionScrollBeginSignal&);
    void OnScrollDone(const OnSectionScrollDoneSignal&) { _blocked = false; }

    Inject<SignalBus> _signals;
    Inject<ConfigManifestService> _manifest;
    float _holdTime = 0;
    bool _pressed = false;
    bool _blocked = false;
};

class BoardGameRollDisplayView final : public ObjectUIView<BoardGameRollDisplayViewData> {
    void Render() override;
    Child<Label> _amount{"Amount"};
};

/// When the next rolls come; it looks at the clock once a second.
class BoardGameRollTextView final : public ObjectUIView<BoardGameRollTextViewData> {
    void Render() override;
    void Update() override;
    void UpdateTexts();

    Child<Label> _singleText{"Single"};
    Child<Label> _doubleTextTimer{"Double/Timer"};
    Child<SceneObject> _double{"Double"};
    int64_t _lastSecond = -1;
    BoardGameRollTextState _lastTextState = BoardGameRollTextState::None;
};

class BoardGameOrdersDisplayView final : public ObjectUIView<BoardGameOrdersDisplayViewData> {
    void Render() override;
    Child<Image> _progressFill{"Fill"};
    Child<Label> _text{"Text"};
};

class BoardGameLoadingView final : public ObjectUIView<BoardGameLoadingViewData> {
    void Render() override {}
};

/// An order: the collectible it asks for and how many are in. Its add, exit and move say when they have played.
/// Until the collectible's picture is in, or when it has none, the loading prop stands in for it.
class BoardProgressItemView final : public UIView<BoardProgressItemViewData> {
public:
    /// Shows the amount as it will be once the item being collected is in.
    void UpdateOrderAmount();

private:
    void Render() override;
    void OnDisable() override { _animation.Cancel(); }
    Async<> Animate(ProgressItemAnim anim);
    void GiveBackPicture();
    Async<> ShowPicture(std::string name);
    void Report(bool done);

    Child<Image> _icon{"Icon"};
    Child<Image> _addIcon{"AddIcon"};
    Child<Label> _amount{"Amount"};
    Child<SceneObject> _loadingProp{"Loading"};
    Child<Animator> _animator{""};
    /// The collectible whose picture was asked for last; it stays after a change to none.
    int _currentCollectibleId = 0;
    bool _holdsPicture = false;
    Async<> _animation;
    Async<> _loading;
};

class BoardProgressItemGroup final : public UIGroupView<BoardProgressItemViewData> {};

/// The completed orders of the board, from a tenth of the bar when there are none to nine tenths when all are.
class BoardProgressView final : public UIView<BoardProgressViewData> {
    void Render() override;
    Child<Image> _fill{"Track/Fill"};
    Child<Label> _amount{"Track/Value"};
};

class BoardProgressPanelView final : public ObjectUIView<BoardProgressPanelViewData> {
    void Render() override;
    Child<BoardProgressItemGroup> _itemGroup{"Items"};
    Child<BoardProgressView> _progressView{"Progress"};
};

/// The card that a card tile pays; it says how long its appearing and its leaving play.
/// The picture of what a card won: the currency's, or the jackpot's when it won several.
/// `<Object view="BoardGameCardCurrencyView"><Image id="Coins"/>...<Image id="Jackpot"/></Object>`: each child is
/// named after its currency.
class BoardGameCardCurrencyView final : public UIView<BoardGameCardCurrencyViewData> {
    void Render() override;
};

class BoardGameCardRewardView final : public ObjectUIView<BoardGameCardRewardViewData> {
    static constexpr float MinAnimationLength = 0.5f;

    void Render() override;
    Async<> Report(std::string event, float seconds);

    Child<EventPanelCustomRewardGroup> _rewards{"Rewards"};
    Child<BoardGameCardCurrencyView> _animCurrency{"WonPrize"};
    Child<Label> _story{"Story"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<Animator> _animator{""};
    Async<> _report;
};

class BoardGameRewardPreviewView final : public ObjectUIView<BoardGameRewardPreviewViewData> {
    void Render() override;
    Child<Label> _title{"Title"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
};

/// A button of the bet panel.
class RollBetButtonView final : public UIView<RollBetButtonViewData> {
    void Render() override;
    Child<CanvasGroup> _fade{""};
};

/// The bet of a roll in the board's section; while the super bet is offered it draws the eye now and then.
class BoardRollBetView final : public ObjectUIView<BoardRollBetViewData> {
    void OnCreated() override;
    void Render() override;
    void Update() override;
    void OnDisable() override { Reset(); }
    void Reset();
    Async<> WaitForShow();

    Child<RollBetButtonView> _decreaseBetButton{"Minus"};
    Child<RollBetButtonView> _increaseBetButton{"Plus"};
    Child<Label> _chooseBetAmount{"Amount"};
    Child<Label> _chooseBetMax{"Super/Title"};
    Child<SceneObject> _superBetInfo{"Super"};
    Child<SceneObject> _maxBetSelected{"Max"};
    Child<Animator> _animator{""};
    BetPanelNudge _nudge;
    bool _canAnimate = false;
    int _timeout = 20;
    float _showAnimationLength = 0;
    Async<> _showWait;
};

/// Tells of a newly unlocked super bet, and goes by itself.
class RollBetInfoBubble final : public ObjectUIView<RollBetInfoBubbleViewData> {
public:
    static constexpr float SuperBetDelay = 4;

private:
    void Render() override;
    void OnDisable() override;
    void Finish();
    Async<> HideLater();

    Child<Label> _superBetTitle{"Bubble/Text"};
    Child<SceneObject> _specialBubble{"Bubble"};
    Child<Animator> _animator{""};
    bool _delayInProgress = false;
    Async<> _hide;
};

/// Whom a raid would rob from the board's section, and for how much at the current bet. A tap on it sends
/// "VICTIM_CLICKED" with its record.
class BoardGameVictimView final : public ObjectUIView<BoardGameVictimViewData> {
public:
    static constexpr const char* OnVictimClicked = "VICTIM_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<Button> _button{""};

    Child<Label> _coinsText{"Coins"};
    Child<UserFrameView> _frame{"Frame"};
    Child<Label> _username{"Name"};
    /// Beside the frame, whose plate shows the VIP level.
    Child<Label> _level{"Rank/Level"};
    std::string _userId;
};

class BoardGameWindow final : public WiredWindow<BoardGameController, BoardGameWindowViewData> {
public:
    AdButtonView& AdView() const { return *_adView; }
    /// The event panels, which the section refreshes every frame.
    void SetEventPanels(const ViewData& state);
    /// "ROLL" presses the card's collect button while it shows, else the roll button in view; anything else the
    /// close button.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;
    /// The test's planted fault: the footer and its roll go on working, unseen and out of reach of taps.
    void HideFooter();

private:
    void SetState(const ViewData& state) override;
    template <class TView>
    void SetPanelState(Ref<TView>& view, const typename TView::ViewData& state, bool shown, std::string_view path,
                       SceneObject& slot);

    Child<EmptyObjectView> _rollPointer{"Footer/Pointer"};
    Child<BoardGameRollDisplayView> _rollDisplay{"Footer/Rolls"};
    Child<BoardGameRollDisplayView> _rollDisplayAuto{"Footer/AutoRolls"};
    Child<BoardProgressPanelView> _boardProgressPanel{"Orders"};
    Child<BoardGameCardRewardView> _cardRewardPopup{"Card"};
    Child<SimpleUiButton> _mapButton{"Footer/Map"};
    Child<BoardGameLoadingView> _boardGameLoadingView{"Loading"};
    Child<BoardGameOrdersDisplayView> _boardGameOrdersDisplayView{"Footer/OrdersBar"};
    Child<EmptyObjectView> _disableFooter{"Footer"};
    Child<EmptyObjectView> _disableHeader{"Header"};
    Child<BoardGameRewardPreviewView> _boardGameRewardPreviewView{"Preview"};
    Child<EmptyObjectView> _disableAutoSpinButton{"Footer/Auto"};
    Child<BoardGameRollTextView> _boardGameRollTextView{"Footer/RollText"};
    Child<EmptyObjectView> _disableOutOfRoll{"OutOfRolls"};
    Child<SpecialOfferButtonView> _specialOfferButton{"OutOfRolls/Offer"};

    // The section's footer takes the same records as the window's, which it hides.
    Child<EmptyObjectView> _altFooter{"AltFooter"};
    Child<EmptyObjectView> _altRollPointer{"AltFooter/Pointer"};
    Child<BoardGameRollDisplayView> _altRollDisplay{"AltFooter/Rolls"};
    Child<BoardGameRollDisplayView> _altRollDisplayAuto{"AltFooter/AutoRolls"};
    Child<SimpleUiButton> _altMapButton{"AltFooter/Map"};
    Child<BoardGameOrdersDisplayView> _altOrdersDisplay{"AltFooter/OrdersBar"};
    Child<EmptyObjectView> _altAutoRollVisuals{"AltFooter/Auto"};
    Child<BoardGameRollTextView> _altRollText{"AltFooter/RollText"};
    Child<BoardRollBetView> _rollBetView{"AltFooter/Bet"};
    Child<RollBetInfoBubble> _rollBetInfoBubble{"AltFooter/BetBubble"};
    Child<BoardGameVictimView> _victimView{"Victim"};
    Child<AdButtonView> _adView{"AdButton"};
    Child<SceneObject> _rollButton{"Footer/Roll"};
    Child<SceneObject> _altRollButton{"AltFooter/Roll"};
    Child<SceneObject> _collectButton{"Card/Collect"};
    /// In the board's section the window sorts with the side panel's badges; opened from the playroom, it covers the
    /// main screen up to the dimmer.
    Child<Canvas> _boardCanvas{"Content"};
    Child<Canvas> _cardCanvas{"Card"};
    Child<Canvas> _victimCanvas{"Victim"};

    // The event panels are made only once an event shows progress, which the shipped game never does.
    Child<SceneObject> _simpleEventSlot{"SimpleEventSlot"};
    Child<SceneObject> _tieredEventSlot{"TieredEventSlot"};
    Ref<SpinnerSimpleEventPanelView> _simpleEventPanel;
    Ref<SpinnerTieredEventPanelView> _tieredEventPanel;
    Inject<Templates> _templates;
    Inject<class MechanicFault> _fault;
};
