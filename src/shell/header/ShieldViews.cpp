/*
 * Counts down the remaining shield time and reads the animation names of the shield button. The
 * countdown is polled in Update, which rewrites the label when the second changes.
 */
#include "shell/header/ShieldViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/base/Markup.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(ShieldsView);
REGISTER_COMPONENT(ShieldButtonAnimationView);

void ShieldsView::OnCreated() {
    UIViewExtensions::TrySubscribe(Object().GetComponentInChildren<Button>(), "ADD_SHIELDS");
}

void ShieldsView::Update() {
    const int64_t second = Countdown::Second();
    // Without a state the second is not stored, so the first update after one arrives can write at
    // once.
    if (!State || std::exchange(_lastSecond, second) == second)
        return;
    // Exactly zero still prints as a time; a passed expiry gives "None".
    const TimeSpan left = State->ExpireAt - ServerTime::Now();
    _count->SetText(left < TimeSpan::Zero() ? Localize("None")
                                            : DateTimeExtensions::ToShortTimeString(Countdown::Left(left)));
}

void ShieldButtonAnimationView::Configure(const Markup& markup) {
    markup.Read("boring", _boringAnimation);
    markup.Read("notice", _noticeAnimation);
}
