/*
 * Draws the pyramid event's screens from their `State`: prize box, mission bar, reels, bonus wheel
 * and the burst of a win. In the first four, `Render` applies what can be shown at once and hands
 * movement to a coroutine kept in a member, which advances frame by frame and reports through
 * `UIViewExtensions::Send`. The burst has no coroutine here and only picks which symbols to show.
 * The reels, the burst and the opening picture of the machine share one mapping from symbol to
 * sprite.
 */
#include "events/pyramid/PyramidViews.h"

#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(PyramidPrizeButtonView);
REGISTER_COMPONENT(PyramidMissionProgressView);
REGISTER_COMPONENT(PyramidReelsView);
REGISTER_COMPONENT(PyramidWheelView);
REGISTER_COMPONENT(PyramidSpinAnimationView);

std::string PyramidSymbolSprite(SpinResultType type) {
    switch (type) {
    case SpinResultType::Diamond: return "pyramid/diamond";
    case SpinResultType::Heart: return "pyramid/heart";
    case SpinResultType::Spade: return "pyramid/spade";
    case SpinResultType::Mummy: return "pyramid/mummy";
    case SpinResultType::Cleo: return "pyramid/cleo";
    case SpinResultType::BonusWheel: return "pyramid/wheel";
    default: return "coin";
    }
}

// The prize box

void PyramidPrizeButtonView::OnCreated() {
    // Gives the box a valid size before the first `Render`, which leaves the scale alone for a
    // mission beyond the table.
    _box->Object().SetUniformScale(Scales[0]);
}

void PyramidPrizeButtonView::Render() {
    _text->SetText(State.MissionText);
    // Mission 1 takes entry 0 and mission 3 entry 2, a scale of .9. Taking the absolute value
    // keeps mission 0 from wrapping to a huge index: it lands on entry 1. From mission 9 on the
    // index is past the eight entries and the box keeps its present scale.
    const size_t index = static_cast<size_t>(std::abs(State.MissionId - 1));
    if (index < Scales.size())
        _box->Object().SetUniformScale(Scales[index]);
    // The pictures have their own range, 1 to 10, apart from the eight scales: mission 0 shows box
    // 1 and mission 12 shows box 10.
    _box->SetSpriteNamed(Format("pyramid/box_closed_{}", std::clamp(State.MissionId, 1, 10)));
    if (State.Switch)
        _arrival = Arrive();
}

// Swells the box along half a sine wave: at .3 of the .6 seconds it is 1.35 times its size, and it
// then shrinks back. The starting scale is read once, after `Render` has set it, and each frame
// multiplies that value, so the growth does not build up.
Async<> PyramidPrizeButtonView::Arrive() {
    SceneObject& box = _box->Object();
    const Vec3 scale = box.Scale();
    constexpr double Seconds = .6;
    for (double t = 0; t < Seconds; t += Time::Delta()) {
        const float pop = static_cast<float>(std::sin(t / Seconds * 3.14159265) * .35);
        box.SetScale({scale.X * (1 + pop), scale.Y * (1 + pop), scale.Z});
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on the end of the wave, so the exact scale is put back
    // before the end is reported.
    box.SetScale(scale);
    UIViewExtensions::Send(*this, EventShown, State, "");
}

// The mission's bar

void PyramidMissionProgressView::Show(float value) {
    // The text is rounded down, so .996 still reads 99% and 100% appears only with a full bar.
    _fill->SetFillAmount(value);
    _value->SetText(Format("{}%", static_cast<int>(std::floor(value * 100))));
}

void PyramidMissionProgressView::Render() {
    // The first state is shown at once, with no filling and no `EventDone`, so opening the screen
    // does not look like progress.
    if (!std::exchange(_set, true)) {
        _shown = State.Percent;
        Show(_shown);
        return;
    }
    // A share below the shown one stops a running fill and empties the bar. With `_shown` at 0,
    // the next higher share fills from the start.
    if (State.Percent < _shown) {
        _filling.Cancel();
        _shown = 0;
        Show(0);
        return;
    }
    // A running fill is stopped first, or two coroutines would write the same bar. An equal share
    // also passes through here: the loop in `Fill` has nothing to do, but `EventDone` is still
    // sent.
    _filling.Cancel();
    _filling = Fill(State.Percent);
}

Async<> PyramidMissionProgressView::Fill(float target) {
    float fill = _shown;
    const float start = _shown;
    // The speed is the distance divided by the target, so a fill lasts `target` seconds: from .2
    // to .6 it runs at about .67 a second and takes .6 seconds. The test for a target above 0 also
    // keeps the division from meeting zero.
    while (target > 0 && fill < target) {
        co_await NextFrame();
        fill = std::min(target, fill + Time::Delta() * (target - start) / target);
        Show(fill);
    }
    _shown = target;
    Show(target);
    if (target >= 1)
        co_await Delay(FullPause);
    UIViewExtensions::Send(*this, EventDone, State, "");
}

// The reels

void PyramidReelsView::OnCreated() {
    _reels[0]->SetSpriteNamed(PyramidSymbolSprite(SpinResultType::Cleo));
    _reels[1]->SetSpriteNamed(PyramidSymbolSprite(SpinResultType::Mummy));
    _reels[2]->SetSpriteNamed(PyramidSymbolSprite(SpinResultType::Cleo));
}

// Starts a turn once per spin number. A repeated `Render` of the same spin leaves the running turn
// alone, and since `_turned` begins at -1, spin 0 turns too.
void PyramidReelsView::Render() {
    if (State.State != ReelSpinState::Ready || State.Spin == _turned)
        return;
    _turned = State.Spin;
    _turning = Turn(State);
}

// The data comes by value, so the coroutine keeps its own copy and a later change of `State`
// cannot alter where these reels stop.
Async<> PyramidReelsView::Turn(PyramidReelsViewData spin) {
    static constexpr SpinResultType Cycle[] = {SpinResultType::Diamond, SpinResultType::Heart,
                                               SpinResultType::Spade,   SpinResultType::Mummy,
                                               SpinResultType::Cleo,    SpinResultType::BonusWheel};
    const SpinResultType stops[] = {spin.Result.First, spin.Result.Second, spin.Result.Third};
    UIViewExtensions::Send(*this, EventReelState, ReelSpinEventData{ReelSpinState::Spinning}, "");
    double elapsed = 0, nextSymbol = 0;
    int step = 0;
    size_t stopped = 0;
    while (stopped < 3) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The reels stop at .7, 1.05 and 1.4 seconds. This is a loop and not a single test,
        // because one long frame may pass several of these times.
        while (stopped < 3 && elapsed >= FirstStop + NextStop * static_cast<double>(stopped)) {
            _reels[stopped]->SetSpriteNamed(PyramidSymbolSprite(stops[stopped]));
            ++stopped;
        }
        if (elapsed >= nextSymbol) {
            nextSymbol = elapsed + SymbolSeconds;
            ++step;
            // Only reels that are still turning change, so a stopped one keeps its result. The
            // offset of two per reel keeps them from showing the same symbol: at step 1 they show
            // Heart, Mummy and BonusWheel.
            for (size_t reel = stopped; reel < 3; ++reel)
                _reels[reel]->SetSpriteNamed(PyramidSymbolSprite(Cycle[(step + reel * 2) % std::size(Cycle)]));
        }
    }
    UIViewExtensions::Send(*this, EventReelState, ReelSpinEventData{ReelSpinState::Idle}, "");
}

// The bonus wheel

void PyramidWheelView::Render() {
    // Labels without a matching text are cleared, so a shorter list leaves nothing behind from an
    // earlier one.
    for (size_t sector = 0; sector < _sectors.size(); ++sector)
        _sectors[sector]->SetText(sector < State.Sectors.size() ? State.Sectors[sector] : "");
    // No spin number is remembered here, unlike on the reels: each `Render` in the Ready state
    // starts the turn again from the beginning.
    if (State.WheelState == Ready) {
        _turning.Cancel();
        _turning = Turn(State.WheelAngle);
    }
}

Async<> PyramidWheelView::Turn(float angle) {
    UIViewExtensions::Send(*this, EventWheelState, Spinning, "");
    // Three whole turns, slowing down, and then the sector under the pointer at the top.
    const float travel = 3 * 360 + angle;
    for (double t = 0; t < TurnSeconds; t += Time::Delta()) {
        // A cubic slowdown: halfway through the time the wheel has covered .875 of the way. For an
        // angle of 90 the whole way is 1170 degrees, so it then stands at about 1024.
        const double eased = 1 - std::pow(1 - t / TurnSeconds, 3);
        _wheel->SetRotation({0, 0, static_cast<float>(eased * travel)});
        co_await NextFrame();
    }
    // Drops the three whole turns, which changes nothing to the eye: 1170 and 90 degrees are the
    // same position.
    _wheel->SetRotation({0, 0, angle});
    UIViewExtensions::Send(*this, EventWheelState, Done, "");
}

// The burst of a win

namespace {

// An empty list does not count as equal, though `all_of` alone would say so; this also guards the
// look at the first element.
bool AllEqual(const std::vector<SpinResultType>& reels) {
    return !reels.empty() && std::ranges::all_of(reels, [&reels](SpinResultType type) { return type == reels[0]; });
}

bool ShowsSymbol(const std::vector<SpinResultType>& reels, SpinResultType type) {
    return std::ranges::find(reels, type) != reels.end();
}

} // namespace

bool PyramidSpinAnimationView::ShowsIcons(const std::vector<SpinResultType>& reels) {
    using enum SpinResultType;
    // With exactly three reels, finding all three suits means one of each, in whatever order.
    const bool diamondHeartSpade =
        reels.size() == 3 && ShowsSymbol(reels, Diamond) && ShowsSymbol(reels, Heart) && ShowsSymbol(reels, Spade);
    return AllEqual(reels) || ShowsSymbol(reels, Mummy) || diamondHeartSpade;
}

bool PyramidSpinAnimationView::ShowsIcon(const std::vector<SpinResultType>& reels, size_t reel) {
    if (!ShowsIcons(reels) || reel >= reels.size())
        return false;
    // Heart, Mummy, Heart shows only the middle slot, while three Mummies are a triple and show
    // all of them.
    const bool mummyOnly = ShowsSymbol(reels, SpinResultType::Mummy) && !AllEqual(reels);
    return !mummyOnly || reels[reel] == SpinResultType::Mummy;
}

void PyramidSpinAnimationView::Render() {
    GenericSpinAnimationView::Render();
    const std::vector<SpinResultType>& reels = State->CurrentSpinData;
    if (reels.empty())
        return;
    _previous = reels;
    // The loop below uses one index for both lists, so differing sizes must end here.
    if (reels.size() != _slots.size()) {
        Log::Error("Reel count not matching slot icon count [{} : {}]", reels.size(), _slots.size());
        return;
    }
    for (size_t reel = 0; reel < _slots.size(); ++reel) {
        const bool shown = ShowsIcon(reels, reel);
        if (shown)
            _slots[reel]->SetSpriteNamed(PyramidSymbolSprite(reels[reel]));
        // Slots that are not shown are switched off explicitly, or a symbol of an earlier win
        // would stay on the burst.
        _slots[reel]->Object().SetActive(shown);
    }
}
