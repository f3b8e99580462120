/*
 * Draws one row of a window's target list from its state, as an icon with a number.
 */
#include "game/match/targets/TargetViews.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/targets/MatchIcons.h"

REGISTER_COMPONENT(MatchSimpleTarget);
REGISTER_COMPONENT(MatchCompletedTargetView);
REGISTER_COMPONENT(TargetItemGroup);
REGISTER_COMPONENT(CompletedTargetGroup);

void MatchSimpleTarget::Render() {
    _amountText->SetText(std::to_string(State.Amount));
    MatchIcons::Show(*_icon, MatchItem{State.Type, State.VisualId});
}

void MatchCompletedTargetView::Render() {
    // Both halves come from the same value, so a `Max` of 5 reads "5/5".
    _goal->SetText(Format("{0}/{0}", State.Max));
    MatchIcons::Show(*_image, MatchItem::Card(State.Visual));
}
