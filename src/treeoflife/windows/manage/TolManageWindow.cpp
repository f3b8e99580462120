/*
 * Draws the orders' rows and passes the rest of the window's data to its children. A row derives
 * everything from its counts: the fill decides whether the reward panel or the collect button
 * shows. Pressing that button sends the row's order number to the controller.
 */
#include "treeoflife/windows/manage/TolManageWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TolAchievementEntry);
REGISTER_COMPONENT(TolAchievementEntryGroup);
REGISTER_COMPONENT(TolJeepEntryGroup);
REGISTER_COMPONENT(TolManageWindow);

void TolAchievementEntry::DoSetUp(IUIWindow& window) {
    // The number is read from State when the function is called, not when it is subscribed, so a
    // row given another order reports the new one. It travels as an int in std::any, the type the
    // controller's Collect takes.
    UIViewExtensions::TrySubscribe(_collect->GetComponent<ButtonDelegate>(), EventCollect,
                                   [this] { return std::any(State.Type); });
}

void TolAchievementEntry::Render() {
    _title->SetText(State.Title);
    // A claimed row keeps its title alone. The return leaves the other widgets untouched, so the
    // button and bar are hidden first.
    if (State.Claimed) {
        _collect->SetActive(false);
        _bar->SetActive(false);
        return;
    }
    _count->SetText(NumberExtensions::PrettyString(State.Collected, 1000) + " / " +
                    NumberExtensions::PrettyString(State.NeedToCollect, 1000));
    // An order that asks for nothing gets a fill of 0 instead of a division by zero, and so never
    // offers its button. Otherwise 3 of 4 gives 0.75.
    const float fill =
        State.NeedToCollect > 0 ? static_cast<float>(State.Collected) / static_cast<float>(State.NeedToCollect) : 0;
    _fill->SetFillAmount(fill);
    _rewardText->SetText(NumberExtensions::PrettyString(State.RewardOneAmount, 1000));
    _rewardImage->Object().SetActive(State.RewardIcon != nullptr);
    // Both images use the same icon; with none, the reward image is hidden and the collect image
    // keeps its last sprite.
    if (State.RewardIcon) {
        _rewardImage->SetSprite(State.RewardIcon);
        _collectImage->SetSprite(State.RewardIcon);
    }
    // Exactly one of the reward panel and the button shows: 0.75 shows the panel, while 1 or more
    // shows the button.
    _rewards->SetActive(fill < 1);
    _bar->SetActive(true);
    _collect->SetActive(fill >= 1);
    _collectCount->SetText(NumberExtensions::PrettyString(State.RewardOneAmount, 1000));
}

void TolManageWindow::SetState(const ViewData& state) {
    _orders->SetState(state.OrderEntryData);
    _jeeps->SetState(state.JeepEntryData);
    _free->SetState(state.FreeJeepsData);
    _busy->SetState(state.BusyJeepsData);
    _empty->SetState(state.EmptyCarViewData);
    _getNow->SetState(state.GetNowButtonData);
    _getNowPanel->SetState(state.GetNowButtonView);
}
