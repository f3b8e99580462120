/*
 * Shows a team chest's fill, lock state and countdown, and reports a press of its button. New
 * state goes through Render, which redraws every part. Between states, Update refreshes only the
 * two timer labels, when the countdown's second changes. Both paths share RefreshTimers, so the
 * labels carry the same text.
 */
#include "social/teams/chest/TeamChestBadgeView.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(TeamChestBadgeView);

// Mixes the same six fields that operator== compares. Locked and LockedText stay out of both, so
// data that compares equal also hashes equal; a field added to one must be added to the other.
size_t TeamChestBadgeViewData::Hash() const {
    size_t hash = std::hash<int>()(Identifier);
    for (const size_t next : {std::hash<int64_t>()(TimeLeft.Ticks()), std::hash<int>()(Current),
                              std::hash<int>()(MaxValue), std::hash<bool>()(IsFullState), std::hash<bool>()(Disabled)})
        hash = (hash * 397) ^ next;
    return hash;
}

float TeamChestBadgeView::Fill(int current, int max) {
    // A max of 0 or less counts as full, which also avoids the division. With the margin of 0.1,
    // 30 of 100 gives 0.3 * 0.8 + 0.1 = 0.34, and 150 of 100 is clamped to 1 and gives 0.9.
    const float share = max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.f, 1.f) : 1.f;
    return share * (1 - 2 * FillMargin) + FillMargin;
}

void TeamChestBadgeView::OnCreated() {
    // State is read at the press, so the message carries the data shown then, not the data at
    // creation.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, ShowEvent, State, ""); });
}

void TeamChestBadgeView::Render() {
    RefreshTimers();
    _fill->SetFillAmount(Fill(State.Current, State.MaxValue));
    _full->SetActive(State.IsFullState);
    _locked->SetActive(State.Locked);
    _unlocked->SetActive(!State.Locked);
    _lockedText->SetText(State.LockedText);
}

void TeamChestBadgeView::Update() {
    UIView::Update();
    // Swaps in the new second and compares it with the old one, so the text is built once a second
    // and not on every frame. The start value of -1 differs from a normal second, which lets the
    // first call through.
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        RefreshTimers();
}

void TeamChestBadgeView::RefreshTimers() {
    const std::string text = DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(State.TimeLeft));
    _timer->SetText(text);
    _lockedTimer->SetText(text);
}
