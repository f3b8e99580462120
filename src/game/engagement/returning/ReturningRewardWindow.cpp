/*
 * Shows the rewards in one of two layouts, a list or a pair, hides the other and sets the panel's
 * height to suit.
 */
#include "game/engagement/returning/ReturningRewardWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/ui/Label.h"
#include "game/engagement/returning/ReturningRewardController.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(ReturningRewardWindow);
REGISTER_COMPONENT(ReturningRewardItem);

void ReturningRewardWindow::SetState(const ViewData& state) {
    (state.ListMode ? _list : _pair)->SetState(state.ItemData);
    (state.ListMode ? _pair : _list)->SetActive(false);

    // The panel grows by a row for each reward in a list, whatever its contents would ask for.
    constexpr float ListBase = 770, RowHeight = 83, PairHeight = 1094;
    // Three rewards in a list give 770 + 3 * 83 = 1019; the pair is 1094 whatever it holds.
    const float height = state.ListMode ? ListBase + RowHeight * static_cast<float>(state.ItemData.size()) : PairHeight;
    // The group's own fitting is switched off first, so that it does not replace the height set
    // below.
    _content->SetFit(LayoutGroup::Fit::None);
    _content->Object().SetSize({_content->Object().Size().X, height});
}

// The collect button is the one thing to press, so the target is not looked at.
std::unique_ptr<IAutomationAction> ReturningRewardWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(*_collect);
}

void ReturningRewardItem::Render() {
    _amount->SetText("+" + NumberExtensions::PrettyString(State.Amount));
}
