/*
 * Draws what the tutorial lays over the game: the speaker's popup, the pointing hand, the shade,
 * the frame and the input blocker. Each Render applies the whole state again, placing the part
 * and, where it has a canvas, sorting it. The hand and the shade may wait for a delay first, and
 * they keep that wait in a handle so that a newer state can cancel it.
 */
#include "game/tutorial/window/AltTutorialOverlayViews.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "game/altbuilding/story/StoryCharacterVisuals.h"

REGISTER_COMPONENT(AltTutorialPopupView);
REGISTER_COMPONENT(AltTutorialPointerView);
REGISTER_COMPONENT(AltTutorialScalableItemView);
REGISTER_COMPONENT(AltTutorialGrayHighlightView);
REGISTER_COMPONENT(AltTutorialHighlightView);
REGISTER_COMPONENT(AltTutorialInputBlockerView);

namespace {

/// Layers go by their numbers; any other name is the usual one.
void SortTutorialCanvas(Canvas& canvas, const std::string& layer, int order) {
    canvas.SetSortingLayer(ParseInt(layer).value_or(0));
    canvas.SetSortingOrder(order);
}

void ShowUnlessEmpty(Label& label, const std::string& text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

} // namespace

void AltTutorialPopupView::Render() {
    ShowUnlessEmpty(*_title, State.Title);
    ShowUnlessEmpty(*_subtitle, State.Subtitle);
    Button->Object().SetActive(State.HaveButton);
    Place();
    // Without a sprite for the character the error is logged and the icon keeps the picture it
    // had.
    if (SpritePtr icon = _visuals->GetCharacterSprite(CharacterSpriteType::Icon, State.CharacterId))
        _icon->SetSprite(std::move(icon));
    else
        Log::Error("Fail Icon {0}", State.CharacterId);
    _animator->Play("Open");
}

void AltTutorialPointerView::OnEnable() {
    // Hiding it has reset the hand's animator.
    SetDirty();
    AltTutorialPlacedView::OnEnable();
}

void AltTutorialPointerView::Render() {
    // Ends the wait of the state before; otherwise it could bring the hand back before the new
    // delay is over.
    _pendingShow.Cancel();
    _hand->Object().SetActive(false);
    Place();
    _pendingShow = ShowHand();
}

Async<> AltTutorialPointerView::ShowHand() {
    if (State.Delay > 0)
        co_await Delay(State.Delay);
    _hand->Object().SetActive(true);
    // The trigger comes after the hand is made active, because an inactive animator would not play
    // it.
    if (!State.Animation.empty())
        _hand->SetTrigger(State.Animation);
}

void AltTutorialGrayHighlightView::Render() {
    _pendingShow.Cancel();
    _pendingShow = Show();
}

Async<> AltTutorialGrayHighlightView::Show() {
    if (State.Delay > 0) {
        // The canvas stays off during the delay, and the cut-outs change only after it, so the old
        // shade is not seen meanwhile.
        _canvas->SetEnabled(false);
        co_await Delay(State.Delay);
    }
    _soft->SetState(State.SoftHighlight);
    _hard->SetState(State.HardHighlight);
    _whole->SetActive(State.SoftHighlight.Disabled && State.HardHighlight.Disabled);
    SortTutorialCanvas(*_canvas, State.SortingLayer, State.Order);
    _canvas->SetEnabled(true);
}

void AltTutorialHighlightView::Render() {
    Place();
    SortTutorialCanvas(*_canvas, State.SortingLayer, State.Order);
}

void AltTutorialInputBlockerView::Render() {
    Place();
    SortTutorialCanvas(*_canvas, State.SortingLayer, State.Order);
    _filter->SetState({.Enabled = !State.Disabled});
}
