/*
 * Draws the social event's two windows from the view data that their controllers set. Each
 * window's SetState hands the parts of its state to child views, which write them into labels,
 * icons and the progress bar. The countdown alone keeps itself current, through Update.
 */
#include "social/friends/socialevent/SocialEventWindows.h"

#include "core/extensions/DateTimeExtensions.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "social/friends/socialevent/SocialEventControllers.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(SocialEventItem);
REGISTER_COMPONENT(SocialEventItemGroup);
REGISTER_COMPONENT(SocialEventView);
REGISTER_COMPONENT(SocialEventCongratsView);
REGISTER_COMPONENT(SocialEventProgressView);
REGISTER_COMPONENT(SocialEventWindow);
REGISTER_COMPONENT(SocialEventInfoWindow);

void SocialEventItem::Render() {
    _icon->Show(IconAsset::SpecialOfferMain(State.Currency.Type));
    _amount->SetText(State.SimpleFormat ? Localization::Instance().GetShortestLocalizedAmount(State.Currency)
                                        : Localization::Instance().GetLocalizedText(State.Currency));
}

void SocialEventView::Render() {
    _subtitle->SetText(State.Subtitle);
    // No real second equals -1, so the next Update writes the countdown at once, even if the end
    // time changed within the same second.
    _shownSecond = -1;
}

void SocialEventView::Update() {
    UIView::Update();
    // The text is rebuilt when the second changes, not on every update.
    if (std::exchange(_shownSecond, Countdown::Second()) == Countdown::Second())
        return;
    _countdown->SetText(Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(State.TimeEnd))));
}

void SocialEventCongratsView::Render() {
    _subTitle->SetText(State.SubTitle);
    _subSubTitle->SetText(State.SubSubTitle);
}

void SocialEventProgressView::Render() {
    const auto& progress = State.ProgressView;
    // A target of 0 would divide by zero, so the bar is left empty. The cast keeps the fraction: 2
    // of 3 friends fill about 0.67, where whole numbers would give 0.
    _fill->SetFillAmount(progress.MaxProgress > 0 ? static_cast<float>(progress.CurrentProgress) / progress.MaxProgress
                                                  : 0);
    // More friends than asked fill the bar, and no more.
    _value->SetText(Format("{}/{}", std::min(progress.CurrentProgress, progress.MaxProgress), progress.MaxProgress));
    std::vector<SocialEventItemViewData> rewards;
    // The true asks for the shortest form of the amount; the daily reward popup passes false and
    // gets the full currency text.
    for (const EventPanelCustomRewardViewData& reward : State.Rewards)
        rewards.push_back({PlayerCurrency(reward.Type, reward.Count), true, reward.Disabled});
    _rewards->SetState(rewards);
}

void SocialEventWindow::SetState(const ViewData& state) {
    _facebookInvite->SetState(state.FacebookInviteData);
    // The controller does not fill this part, so it keeps its default "LINK_INVITE", the same name
    // that the controller listens for.
    _linkInvite->SetState(state.LinkInviteData);
    _event->SetState(state.EventData);
    _congrats->SetState(state.CongratsData);
    _progress->SetState(state.ProgressBarView);
}

void SocialEventInfoWindow::SetState(const ViewData& state) {
    _bonusTime->SetText(state.BonusTimeData);
    _bonusTime->Object().SetActive(!state.BonusTimeData.empty());
    _items->SetState(state.ItemData);
}
