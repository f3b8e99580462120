/*
 * Draws the dealer's window from one `CardsWindowViewData` and sends the player's input back as
 * events. `CardsWindow::SetState` hands each child view its part, and the deck passes each card
 * its own. Flips, deals and sweeps start when a status changes, not whenever a state is set. Their
 * ends are reported by timed waits instead of by the animator, so the waits and the animator must
 * run at the same speed.
 */
#include "game/cards/CardsWindow.h"

#include "data/configs/ConfigManifestService.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/Templates.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "game/cards/CardsController.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "game/spinner/reels/SpinnerVisuals.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "shell/mechanic/MechanicFault.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <utility>

REGISTER_COMPONENT(CardItemView);
REGISTER_COMPONENT(CardDealView);
REGISTER_COMPONENT(CardsAutoDealButtonView);
REGISTER_COMPONENT(CardsCompanionView);
REGISTER_COMPONENT(CompanionView);
REGISTER_COMPONENT(CardsWinView);
REGISTER_COMPONENT(CardsVisualHolder);
REGISTER_COMPONENT(CardsWindow);

namespace {

// The floor keeps the divisions below valid: a speedup of 0 counts as 0.1 and makes a wait ten
// times as long, instead of dividing by zero.
float Speed(float speedup) {
    return std::max(0.1f, speedup);
}

} // namespace

// A card.

void CardItemView::DoSetUp(IUIWindow& window) {
    // Only a face-down card answers a tap. The whole card state travels with the event, so the
    // receiver learns which card it was.
    _back->Clicked.Add(this, [this] {
        if (State.Status == CardStatus::PlacedDown)
            UIViewExtensions::Send(*this, EventCardPressed, State);
    });
}

// Acts on the change between the two states. `State` still holds the old one here, so whatever
// depends on the new deal must be read from `newState`.
void CardItemView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    _animator->SetBool("Selected", newState.Selected);
    // Only the step from down to up starts a flip; further states with the card up leave a running
    // flip alone.
    if (oldState.Status == CardStatus::PlacedDown && newState.Status == CardStatus::PlacedUp) {
        _animator->SetTrigger("Flip");
        _flipping = Flip(newState.Selected, Speed(newState.Speedup));
    } else if (newState.Status == CardStatus::PlacedDown) {
        if (oldState.Status == CardStatus::PlacedUp)
            _animator->SetTrigger("Idle");
        // Puts the back on show again at the next `Render`.
        _turned = false;
    }
}

Async<> CardItemView::Flip(bool selected, float speed) {
    // The tapped card reports as the tapped one even when the table is taken away before its turn is over, or its
    // prize would never be paid. The speed is the new deal's: the state is stored only after this has started.
    _turned = false;
    // Waits out the first half of the turn, until the card stands on edge. At speed 2 the wait is
    // half as long, in step with the animator speed set in `Render`.
    co_await Delay(FlipDownSeconds / speed);
    _turned = true;
    // No new state arrives halfway through a flip, so the card has to ask for the redraw that
    // swaps back and face.
    SetDirty();
    co_await Delay(FlipUpSeconds / speed);
    UIViewExtensions::Send(*this, EventAnimDone, selected);
}

void CardItemView::Render() {
    _animator->SetSpeed(Speed(State.Speedup));
    if (SceneObject* outline = _outline.Get())
        outline->SetActive(State.Selected);
    // Both are needed. The status turns up when the flip begins, `_turned` only halfway through;
    // and a flip that runs on after the card was laid down again can set `_turned` without baring
    // the face.
    const bool up = State.Status == CardStatus::PlacedUp && _turned;
    _back->Object().SetActive(!up);
    _face->SetActive(up);
    _reward->SetText(State.Reward);
    _reward->SetColor(State.CardProperties.Color);
    _prize->Object().SetUniformScale(State.CardProperties.Scale);
    // The picture is requested as soon as the flip begins, while the back still covers it, which
    // gives the load the first half of the turn. A face-down card requests nothing.
    if (State.Status == CardStatus::PlacedUp)
        ShowPicture(State.ReelItem);
}

// Holds at most one picture at a time: the old key is released before the new one is requested,
// and the same key again does nothing.
void CardItemView::ShowPicture(const ReelItem& key) {
    if (_wanted == key)
        return;
    if (_wanted)
        _loader->Release(*_wanted, this);
    // Stored before the request, because `OnRetrieved` accepts only the key that stands here.
    _wanted = key;
    if (const auto loaded = _loader->GetOrRequestAsync(key, this))
        _prize->SetSprite(loaded->Sprite);
}

void CardItemView::ApplySprite(const ReelItemAsset& asset) {
    _prize->SetSprite(asset.Sprite);
}

void CardItemView::OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) {
    // A failed load leaves the picture as it was.
    if (result.Success && key == _wanted)
        _prize->SetSprite(value.Sprite);
}

void CardItemView::OnDestroy() {
    // Gives back the request still held by `ShowPicture`. With `_wanted` empty, a later answer
    // matches nothing and can't touch the picture.
    if (_wanted)
        _loader->Release(*_wanted, this);
    _wanted.reset();
}

// The deck.

void CardDealView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    // The first state deals the table, whatever it was before.
    if (oldState.Status == newState.Status && _shown)
        return;
    _shown = true;
    // While the table rests under a window its animator holds still, but the reports still come on time, so a sweep
    // and the deal after it may both be waiting when it wakes. Only the latest counts: played in the machine's order,
    // the deal went first and the sweep took the new cards away.
    if (newState.Status == CardDealerStatus::Dealing) {
        _animator->ResetTrigger("Remove");
        _animator->SetTrigger("Draw");
        // The end of the deal is reported after its nominal time divided by the speed, whether or
        // not the animation has played.
        _reporting = ReportAfter(DealSeconds / Speed(newState.Speedup), CardDealerStatus::Idle);
    } else if (newState.Status == CardDealerStatus::Removing) {
        _animator->ResetTrigger("Draw");
        _animator->SetTrigger("Remove");
        _reporting = ReportAfter(RemoveSeconds / Speed(newState.Speedup), CardDealerStatus::DoneRemoving);
    }
}

// The status is passed by value and sent after the wait, so it doesn't depend on what the view's
// state has become by then.
Async<> CardDealView::ReportAfter(float seconds, CardDealerStatus status) {
    co_await Delay(seconds);
    UIViewExtensions::Send(*this, EventStatusChanged, status);
}

Async<> CardDealView::ShakeLater() {
    // A nudge, while the player has a deal to make.
    co_await Delay(IdleSecondsToShake);
    _animator->SetTrigger("Shake");
}

// Covers both cases: a shake that is triggered but not begun is taken back, and one that plays is
// stopped.
void CardDealView::StopShake() {
    _animator->ResetTrigger("Shake");
    // Only a shake that plays has anything to stop; a trigger left waiting would cut the next one short.
    if (_animator->CurrentState().IsName("Shake"))
        _animator->SetTrigger("StopShake");
}

void CardDealView::Render() {
    _animator->SetSpeed(Speed(State.Speedup));
    // Matched by index, so the state needs an entry for every card view.
    for (size_t card = 0; card < _cards.size(); ++card)
        _cards[card]->SetState(State.Cards[card]);
    // A new state cancels a shake that has not begun; a status report that is under way still comes.
    _shake = {};
    // During a deal or a sweep the animator is left to the Draw or Remove trigger.
    if (State.Status != CardDealerStatus::Dealing && State.Status != CardDealerStatus::Removing)
        StopShake();
    // Each render starts the wait anew, so the nudge counts from the last one. A delay of 0 or
    // less turns it off.
    if (State.Status == CardDealerStatus::Idle && !State.NoShake && IdleSecondsToShake > 0)
        _shake = ShakeLater();
}

void CardDealView::OnDisable() {
    // The waiting shake goes first; otherwise it could still set its trigger after the stop.
    _shake = {};
    StopShake();
    UIView::OnDisable();
}

// Auto-deal.

void CardsAutoDealButtonView::DoSetUp(IUIWindow&) {
    // The payload is a function and not a stored copy, so it reads `State` when it is called.
    UIViewExtensions::TrySubscribe(&*_button, EventAutoDealClicked, [this] { return std::any(State); });
}

void CardsAutoDealButtonView::Render() {
    // Exactly one of the three looks is on, and a lock wins over `Activated`.
    _active->SetActive(!State.Locked && State.Activated);
    _inactive->SetActive(!State.Locked && !State.Activated);
    _locked->SetActive(State.Locked);
}

// The companion.

namespace {

std::string Upper(std::string text) {
    // The parameter is `unsigned char` because `toupper` is undefined for negative values, which a
    // plain `char` may hold. The text is converted byte by byte.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

void CardsCompanionView::Render() {
    // The multiplier is a percentage with 100 as its base: 150 shows "+50%", and 80 is held at
    // "+0%". The inner `max` keeps the upper bound from falling below the lower one, which `clamp`
    // requires.
    if (State.Activated)
        _state->SetText("+" + std::to_string(std::clamp(State.Multiplier - 100, 0, std::max(0, State.Multiplier))) +
                        "%");
    else
        _state->SetText(Upper(Localize("OffDuty")));
    if (SceneObject* on = _onDuty.Get())
        on->SetActive(State.Activated);
    if (SceneObject* off = _offDuty.Get())
        off->SetActive(!State.Activated);
    // A hint opens once per `SpinIndex`. The render that first meets the index shows it, and the
    // next one with the same index closes it.
    const bool hint = State.Activated && State.HintActive && State.SpinIndex != _lastIndex;
    if (hint) {
        _lastIndex = State.SpinIndex;
        if (Label* text = _hintText.Get(); text && !State.HintText.empty())
            text->SetText(State.HintText);
    }
    // An empty text keeps the panel closed, though the index above then counts as used.
    if (SceneObject* panel = _hint.Get())
        panel->SetActive(hint && !State.HintText.empty());
}

void CompanionView::Render() {
    _state->SetText(Upper(Localize(State.Activated ? "OnDuty" : "OffDuty")));
    if (SceneObject* on = _onDuty.Get())
        on->SetActive(State.Activated);
    if (SceneObject* off = _offDuty.Get())
        off->SetActive(!State.Activated);
    if (Label* text = _hintText.Get())
        text->SetText(State.HintText);
    // Follows the state directly, with no memory of the last spin, unlike the hint of
    // `CardsCompanionView`.
    if (SceneObject* panel = _hint.Get())
        panel->SetActive(State.HintActive);
}

// The bet label.

void CardsWinView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("just-update", _justUpdate);
}

void CardsWinView::OnEnable() {
    // Set at each enabling, so a label that comes back shows its bet without an animation first.
    _plainUpdate = true;
    _animator->StateEntered.Add(this, &CardsWinView::OnStateEntered);
    UIView::OnEnable();
}

void CardsWinView::OnDisable() {
    // Pairs with the `Add` in `OnEnable`; without it, each new enabling would add another handler.
    _animator->StateEntered.Remove(this);
    UIView::OnDisable();
}

// Whichever animator state is entered, the label is set to the current bet.
void CardsWinView::OnStateEntered(const AnimatorStateInfo&) {
    _text->SetText(Localize("WinX", State.Win));
}

void CardsWinView::Render() {
    // Before the first bet there is nothing to show, and the first bet is still shown without an animation.
    if (State.Win < 1)
        return _label->SetActive(false);
    _label->SetActive(true);
    // With `just-update` set in the markup, the text changes at once and `MoveBetBadge` is not
    // used.
    if (_justUpdate) {
        _oldValue = State.Win;
        _text->SetText(Localize("WinX", _oldValue));
        _animator->SetTrigger("SimpleChange");
        return;
    }
    // `exchange` hands over the flag and clears it in one step, so only the first bet shown after
    // an enabling counts as plain.
    MoveBetBadge(*_animator, *_label, *_text, State.Win, _oldValue, std::exchange(_plainUpdate, false));
}

// The table art.

void CardsVisualHolder::Render() {
    if (_spawned)
        _spawned->Destroy();
    // Cleared before the loads, so that a return without art doesn't leave a pointer to the
    // destroyed object for the next render.
    _spawned = nullptr;
    std::optional<SpinnerVisuals> visuals =
        _loader->GetOrLoadSync(ArtLevel(_manifest->InGroup(TestGroup), State.Level));
    // Level 0 stands in when the art of the wanted level can't be had. If that fails too, the
    // holder stays empty.
    if (!visuals)
        visuals = _loader->GetOrLoadSync(0);
    if (!visuals)
        return;
    SceneObject& art = Templates::Instantiate(visuals->PropResource, Object());
    art.SetAsFirstSibling();
    // The dealer deals by cards, not by the spinner's buttons.
    for (const char* name : {"ButtonNormalSpin", "ButtonAutoSpin"})
        if (SceneObject* button = art.FindDeep(name))
            button->Destroy();
    _spawned = art;
}

// The window.

Vec2 CardsWindow::GetCoinSpawnPosition() const {
    // Looks for the first selected card in the state set last. Views are found by name, so index 1
    // means "Card1". With no card selected, or no such object, the result is a zero position.
    for (size_t card = 0; card < _shown.CardDealer.Cards.size(); ++card)
        if (_shown.CardDealer.Cards[card].Selected)
            if (const SceneObject* found = _cardDealView->Object().FindDeep("Card" + std::to_string(card)))
                return found->ScreenPosition();
    return {};
}

std::unique_ptr<IAutomationAction> CardsWindow::GetAction(std::string_view target) {
    if (target == "SPIN_BUTTON_SHORT") {
        // Picks one of the three cards, index 0 to 2, and presses its back, since that is the part
        // that listens for the tap.
        if (SceneObject* card = _cardDealView->Object().FindDeep("Card" + std::to_string(_random->Next(3)) + "/Back"))
            return std::make_unique<PressOnProp>(*card);
    }
    // The view is the auto-deal button itself.
    if (target == "SPIN_BUTTON_LONG")
        return std::make_unique<PressOnProp>(_autoDealView->Object());
    return nullptr;
}

AdButtonView* CardsWindow::GetAdView() const {
    return _adButton.Get();
}

void CardsWindow::Start() {
    AWiredWindow::Start();
    UIViewExtensions::TrySubscribe(_puzzleButton.Get(), EventPuzzlePressed);
}

void CardsWindow::SetState(const ViewData& state) {
    // Kept for `GetCoinSpawnPosition`, which is asked between states.
    _shown = state;
    _cardsView->SetState(state.CardsEnergyData);
    _cardDealView->SetState(state.CardDealer);
    // Comes after the deck has its state. Only the graphics are switched off, so the card objects
    // stay active and their timed reports still come.
    if (_fault->Hides())
        HideCards();
    _cardsBetView->SetState(state.CardsBetData);
    // Parts fetched with `Get` may be absent from the layout and are skipped; the ones used
    // directly must be there.
    if (SimpleUiButton* more = _moreEnergyButton.Get())
        more->SetState(state.MoreEnergyData);
    _energyView->SetState(state.TimeTillNextEnergyData);
    _companionView->SetState(state.CompanionData);
    _visualsHolder->SetState(state.Visuals);
    _betChangeNotification->SetState(state.CardsBetChangeNotification);
    _betBubble->SetState(state.CardsBetAvailableBubble);
    _autoDealView->SetState(state.CardsAutoDealData);
    if (VictimView* victim = _victimView.Get())
        victim->SetState(state.VictimData);
    _winView->SetState(state.WinBetData);
    SetEventPanel(state);
}

void CardsWindow::HideCards() {
    for (Graphic* graphic : _cardDealView->Object().GetComponentsInChildren<Graphic>())
        graphic->SetEnabled(false);
}

void CardsWindow::SetEventPanel(const ViewData& state) {
    const bool shown = !state.EventData.Disabled;
    // The panel is built on the first state that shows an event; until then a hidden panel costs
    // nothing. Once built it is kept, and later hidden states reach it with `Active` false.
    if (!_eventPanel) {
        if (!shown)
            return;
        SceneObject& panel = _templates->Instantiate("pieces/SimpleEventPanel", *_eventSlot);
        _eventPanel = panel.RequireComponent<SpinnerSimpleEventPanelView>();
        // The panel joins the window late, so the children are initialized again before it gets
        // its first state.
        InitializeChildren();
    }
    _eventPanel->SetState({.Active = shown,
                           .SimpleVisuals = state.EventVisualData,
                           .SimpleEventData = state.EventData,
                           .SimpleRewardData = state.EventRewardData,
                           .AddOnInfoData = state.AddOnInfoData});
}
