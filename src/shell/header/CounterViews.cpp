/*
 * Draws the header's counters for coins, tickets, gems and energy from their view data. They share
 * one way of rising above a dimmed screen: HighlightCounter overrides the sorting of the counter's
 * canvas. Energy alone also changes between states, as its Update redraws the countdown while time
 * runs.
 */
#include "shell/header/CounterViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/base/Format.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "ui/audio/AudioController.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/SortingOrder.h"

REGISTER_COMPONENT(CoinsView);
REGISTER_COMPONENT(TicketsView);
REGISTER_COMPONENT(BuildTokenHeaderView);
REGISTER_COMPONENT(HeaderGemsView);
REGISTER_COMPONENT(EnergyHeaderView);

namespace {

// A counter may come without a canvas, and then it simply cannot be raised.
void HighlightCounter(Canvas* canvas, bool highlight, int order = SortingOrder::OverDimmer) {
    if (!canvas)
        return;
    canvas->SetOverrideSorting(highlight);
    canvas->SetSortingOrder(order);
}

// Coins can be raised to different heights, depending on what they must show above; a layer
// without a case of its own gets the header's order.
int CoinSortingOrder(CoinOverrideLayer layer) {
    switch (layer) {
    case CoinOverrideLayer::Popup: return SortingOrder::OverDimmer;
    case CoinOverrideLayer::Subpopup: return SortingOrder::OverPopups;
    case CoinOverrideLayer::BoardABGroup: return SortingOrder::UnderDimmer;
    default: return SortingOrder::Header;
    }
}

std::string LivesCountdown(DateTime end) {
    // An end equal to the current time gives an empty text and not "00:00".
    if (end == ServerTime::Now())
        return {};
    // The time can be up a moment before the wallet says so.
    const TimeSpan left = Countdown::Left(end);
    if (left.TotalHours() >= 1)
        return DateTimeExtensions::ToShortTimeString(left);
    // Less than an hour is left here, so the minutes lose nothing: 754 seconds give "12:34".
    return Format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

} // namespace

void CoinsView::Render() {
    const bool counting = State->EnableCountingAnimation;
    _text->SetText(NumberExtensions::PrettyString(State->Count));
    HighlightCounter(_canvas.Get(), State->OverrideSorting, CoinSortingOrder(State->OverrideLayer));
    // It stays enabled, so that it can finish its last bounce; at rest it costs nothing.
    if (_animator)
        _animator->SetBool("Count", counting);
    // The sound is stopped from here, so a state that ends the counting must be rendered for it to
    // fall silent.
    if (!counting)
        _audioController->StopSound("CollectReward");
}

void TicketsView::Render() {
    _text->SetText(std::to_string(State->Count));
    HighlightCounter(_canvas.Get(), State->Highlight);
}

void HeaderGemsView::OnCreated() {
    UIViewExtensions::TrySubscribe(Object().GetComponentInChildren<Button>(), "GO TO SHOP GEMS");
}

void HeaderGemsView::Render() {
    _cost->SetText(NumberExtensions::PrettyString(State->Gems.Count));
    HighlightCounter(_canvas.Get(), State->OverrideSorting);
}

void EnergyHeaderView::Update() {
    ObjectUIView::Update();
    const int64_t second = Countdown::Second();
    // Update runs far more often than the text changes, so it redraws once per new second. The
    // exchange stands last, so _lastSecond moves only while a countdown runs.
    if (State && IsCountingDown() && std::exchange(_lastSecond, second) != second)
        RenderCountdown();
}

// Draws the countdown at once, so a new state does not wait for the next second.
void EnergyHeaderView::Render() {
    _amountText->SetText(State->Unlimited ? "∞" : std::to_string(State->Count));
    RenderCountdown();
    HighlightCounter(_canvas.Get(), State->Highlight);
}

// Unlimited lives count down to their expiry, others to the next energy. With no countdown
// running, the text is "Full".
void EnergyHeaderView::RenderCountdown() {
    _heartIco->SetActive(!State->Unlimited);
    _heartIcoUnlimited->SetActive(State->Unlimited);
    const DateTime end = State->Unlimited ? State->UnlimitedLivesExpire : State->NextEnergyTime;
    _text->SetText(IsCountingDown() ? LivesCountdown(end) : Localize("Full"));
}
