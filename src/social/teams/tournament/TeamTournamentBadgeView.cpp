/*
 * Shows a tournament badge: Render fills it from State, Update refreshes the countdown, and a
 * press sends State as it is at that moment.
 */
#include "social/teams/tournament/TeamTournamentBadgeView.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TeamTournamentBadgeView);

void TeamTournamentBadgeView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventOpen, State); });
}

void TeamTournamentBadgeView::Update() {
    UIView::Update();
    // The exchange stores the new second and returns the old, so the text is rewritten only when
    // the second has changed.
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        ShowTime();
}

void TeamTournamentBadgeView::ShowTime() {
    const TimeSpan left = State.TimeText - ServerTime::Now();
    // Exactly zero time left already counts as finished.
    const std::string text =
        left > TimeSpan() ? DateTimeExtensions::ToShortTimeString(Countdown::Left(left)) : State.FinishedTitle;
    _unlockedTimer->SetText(text);
    _lockedTimer->SetText(text);
}

void TeamTournamentBadgeView::Render() {
    ShowTime();
    _placeText->SetText(State.RankText);
    _amount->SetText(State.AmountText);
    _unlocked->SetActive(State.Unlocked);
    _locked->SetActive(!State.Unlocked);
}
